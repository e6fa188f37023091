/*
 * Builds the objects of the four sleep menus and ties their buttons to the managers.
 * AddSleepScreens makes the shared overlay first, because MakeMenu hands it to every menu, and the
 * shared back button before the three menus that hold it. Each builder then makes its menu, fills
 * in the manager's references, lays out a panel and hangs the taps on the manager's methods.
 * Overlay and back button start out unseen; the managers bring them in as their screens open.
 */
#include "alarm_sleep/SleepScreens.h"

#include "alarm_sleep/SleepDarkLook.h"
#include "alarm_sleep/SleepDarkManager.h"
#include "alarm_sleep/SleepModeManager.h"
#include "alarm_sleep/SleepSupportManager.h"
#include "alarm_sleep/SleepTopManager.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/core/Scene.h"
#include "scenario/talk/AdvTalkManager.h"
#include "ui/kit/Controls.h"
#include "ui/kit/HomeKit.h"
#include "ui/kit/SceneKit.h"
#include "ui/kit/Theme.h"
#include "ui/widgets/UIContorller.h"

namespace nk {

using namespace kit;

namespace {

constexpr Picture kWindowPicture{"Sprite/Sleep/night_window", {}};
constexpr Picture kBedPicture{"Sprite/Sleep/night_bed", {}};
constexpr Picture kNightPicture{"Sprite/Sleep/night_sky", {}};
constexpr Picture kMoonIcon{"Sprite/Sleep/icon_moon", {}};
constexpr Picture kClockIcon{"Sprite/Sleep/icon_clock", {}};
constexpr Picture kBookIcon{"Sprite/Sleep/icon_book", {}};
constexpr Picture kSunIcon{"Sprite/Sleep/icon_sun", {}};
// The column right of the companion, who stands at the left on the top.
constexpr Vec2 kColumnButton{580, 150};
constexpr Vec2 kWideButton{720, 150};

// The handlers below capture a raw pointer to their manager, so each is bound to the life of that
// manager as its owner.
template <class F>
void OnTap(Button& button, const LifeTracked* owner, F fn) {
  button.onClick.AddListener(WhileAlive(owner, std::move(fn)));
}

// The menu is registered under M::kMenuName, the same name SleepMenu::Go<M> asks for. The talk box
// and the overlay are set after AddMenu returns, so code that runs while the menu is being made
// can't rely on them.
template <class M>
M& MakeMenu(const SleepScreenParts& parts, UIContorller& overlay) {
  auto& menu = AddMenu<M>(parts.menus, parts.screen, std::string(M::kMenuName));
  menu.talkManager = parts.talk;
  menu.bg_contorller = &overlay;
  return menu;
}

// The frame takes the name with "Box" added and the text takes the plain name. The text is 40
// narrower than the frame: a width of 760 leaves 720, a margin of 20 on either side.
Text& AddCaptionBox(RectTransform& panel, const std::string& name, std::string text, Vec2 position, float width) {
  RectTransform& box = AddFramedPanel(panel, name + "Box", position, {width, 120});
  return AddText(box, name, std::move(text), {0, 0}, type::kBody, width - 40, TextAnchor::MiddleCenter, kInk);
}

// Over the room and the companion, under the screens: it dims what lies behind them.
UIContorller& AddOverlay(RectTransform& screen) {
  Image& dim = AddPicture(screen, "SleepOverlay", kDimPicture, {0, 0}, kReferenceSize);
  RectTransform::Require(dim.gameObject()).StretchToParent();
  // Fully transparent until a screen calls FadeOverlay.
  dim.SetColor(Color(1, 1, 1, 0));
  // Even at alpha 0 a raycast target would take the taps meant for what lies behind it.
  dim.raycastTarget = false;
  // Later siblings are drawn on top, so the place after the model puts the dimming just over the
  // companion: a model at index 2 puts it at 3. Without a model the overlay keeps the place it was
  // added at.
  if (GameObject* model = screen.gameObject().Find("ModelController"))
    dim.gameObject().SetSiblingIndex(model->GetSiblingIndex() + 1);
  return dim.gameObject().AddComponent<UIContorller>();
}

// On the title bar, where its own back button sits (which the inner screens hide); without
// a title bar, at the same place on the screen.
Button& AddBackButton(RectTransform& screen) {
  RectTransform* bar = nullptr;
  // Inactive objects are searched too, so a title bar that is hidden while the screens are built
  // is still found.
  if (GameObject* body = screen.gameObject().scene().Find("NavigationBarBody", Inactive::Include))
    bar = RectTransform::Find(*body);
  RectTransform& parent =
      bar ? *bar : AddAnchoredRect(screen, "SleepBackCorner", {0.5f, 1}, {0.5f, 0.5f}, {0, -292}, {0, 0});
  Button& back = AddIconButton(parent, "SleepBackButton", kBackPicture, {-446, 2}, {112, 112});
  // Sleep mode and sleep support look this component up on the button to fade it in.
  back.gameObject().AddComponent<UIContorller>();
  // Sleep mode's OnOpen switches it on; sleep support finds it already on when it is reached from
  // there.
  back.gameObject().SetActive(false);
  return back;
}

void AddTop(const SleepScreenParts& parts, UIContorller& overlay) {
  auto& top = MakeMenu<SleepTopManager>(parts, overlay);
  top.modelController = parts.model;
  // Takes the address of the object the reference names, not of a field of parts, so parts itself
  // need not outlive the call.
  top.headerState = &parts.header;
  RectTransform& panel = AddScreenPanel(top);
  RectTransform& card = AddFramedPanel(panel, "SleepTopCard", {230, 250}, {600, 500});
  AddPicture(card, "SleepTopWindow", kWindowPicture, {0, 60}, {520, 340}).raycastTarget = false;
  AddText(card, "SleepTopCaption", "今夜も、おつかれさま", {0, -180}, type::kBody, 540, TextAnchor::MiddleCenter, kInk);
  // The lambdas copy this pointer; capturing top by value would mean copying the manager itself.
  SleepTopManager* t = &top;
  // The two buttons stand 170 apart and are 150 high, which leaves a gap of 20; the wide columns
  // of the next two screens use the same step.
  OnTap(AddMenuButton(panel, "SleepTopSleep", "おやすみモード", kMoonIcon, {230, -120}, kColumnButton), t,
        [t] { t->LoadSleep(); });
  OnTap(AddMenuButton(panel, "SleepTopAlarm", "アラーム設定", kClockIcon, {230, -290}, kColumnButton), t,
        [t] { t->LoadAlarm(); });
}

void AddMode(const SleepScreenParts& parts, UIContorller& overlay, Button& back) {
  auto& mode = MakeMenu<SleepModeManager>(parts, overlay);
  mode.backButton = &back;
  RectTransform& panel = AddScreenPanel(mode);
  AddPicture(panel, "SleepModeBed", kBedPicture, {0, 330}, {760, 500}).raycastTarget = false;
  // Blank until GetAlarmSleep fills it, and still blank if the first query fails.
  mode.alarmText = &AddCaptionBox(panel, "SleepModeAlarm", "", {0, 0}, 760);
  SleepModeManager* m = &mode;
  OnTap(AddMenuButton(panel, "SleepModeSleep", "このまま眠る", kMoonIcon, {0, -190}, kWideButton), m,
        [m] { m->LoadSleep(); });
  OnTap(AddMenuButton(panel, "SleepModeSupport", "寝かしつけてもらう", kBookIcon, {0, -360}, kWideButton), m,
        [m] { m->LoadSupport(); });
}

void AddSupport(const SleepScreenParts& parts, UIContorller& overlay, Button& back) {
  auto& support = MakeMenu<SleepSupportManager>(parts, overlay);
  support.backButton = &back;
  // Sleep support switches this image's raycasts off to hold taps back during the bedtime talk. If
  // a link of the chain is null, talkTapArea stays unset and the screen counts taps as allowed.
  if (parts.talk && parts.talk->advInstant && parts.talk->advInstant->msgPasObj)
    support.talkTapArea = parts.talk->advInstant->msgPasObj->GetComponent<Image>();
  RectTransform& panel = AddScreenPanel(support);
  AddPicture(panel, "SleepSupportWindow", kWindowPicture, {0, 380}, {600, 390}).raycastTarget = false;
  SleepSupportManager* s = &support;
  OnTap(AddMenuButton(panel, "SleepSupportTalk", "お話して", kBookIcon, {0, 80}, kWideButton), s,
        [s] { s->LoadTalk(); });
  OnTap(AddMenuButton(panel, "SleepSupportSleep", "おやすみなさい", kMoonIcon, {0, -90}, kWideButton), s,
        [s] { s->LoadSleep(); });
  OnTap(AddMenuButton(panel, "SleepSupportNoSleep", "まだ眠くない", kSunIcon, {0, -260}, kWideButton), s,
        [s] { s->LoadNoSleep(); });
}

void AddDark(const SleepScreenParts& parts, UIContorller& overlay, Button& back) {
  auto& dark = MakeMenu<SleepDarkManager>(parts, overlay);
  dark.backButton = &back;
  RectTransform& panel = AddScreenPanel(dark);
  RectTransform& night = AddStretchedRect(panel, "SleepDarkNight");
  // Matches the animator's default state Hidden, so the night doesn't flash up before the first
  // Update.
  night.gameObject().AddComponent<CanvasGroup>().SetAlpha(0);
  AddStill(night, kNightPicture).raycastTarget = false;
  AddText(night, "SleepDarkHint", "画面をタップすると もどります", {0, -760}, type::kSmall, 900,
          TextAnchor::MiddleCenter, kWhite);
  // Animator, canvas group and SleepDarkLook have to share this object: SleepDarkLook finds the
  // other two with GetComponent and does nothing when one is missing.
  Animator& animator = night.gameObject().AddComponent<Animator>();
  animator.SetController(SleepDarkLook::Controller());
  night.gameObject().AddComponent<SleepDarkLook>();
  dark.animator = &animator;
  // The whole screen takes the tap, over the night.
  RectTransform& tap = AddStretchedRect(panel, "SleepDarkTap");
  // The button needs a graphic that can be hit; at alpha 0 this one catches the tap and leaves the
  // night visible.
  Image& hit = tap.gameObject().AddComponent<Image>();
  hit.SetColor(Color(1, 1, 1, 0));
  Button& button = tap.gameObject().AddComponent<Button>();
  button.targetGraphic = &hit;
  SleepDarkManager* d = &dark;
  // Further taps during the change arrive here as well; LoadSleepTop drops them through the tap
  // lock.
  OnTap(button, d, [d] { d->LoadSleepTop(); });
}

}  // namespace

void AddSleepScreens(const SleepScreenParts& parts) {
  UIContorller& overlay = AddOverlay(parts.screen);
  AddTop(parts, overlay);
  Button& back = AddBackButton(parts.screen);
  AddMode(parts, overlay, back);
  AddSupport(parts, overlay, back);
  AddDark(parts, overlay, back);
}

}  // namespace nk
