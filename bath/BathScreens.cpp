/*
 * Builds the bath's menus and dialogs and connects their buttons to the methods that act on a tap.
 * Each builder makes a menu, gives it a panel, fills the panel with controls and stores in the
 * menu's fields the widgets and helpers it needs later. AddBathScreens runs the builders in an
 * order that matters in one place: the running bath's menu must exist before the extension screen
 * and the end dialogs, which keep a pointer to it. AddBathDialogs stands apart and needs only the
 * dialog manager.
 */
#include "bath/BathScreens.h"

#include "bath/BathAnnserManager.h"
#include "bath/BathBoilCheckManager.h"
#include "bath/BathBoilSetTimerManager.h"
#include "bath/BathBoilViewTimerManager.h"
#include "bath/BathExtensionManager.h"
#include "bath/BathLook.h"
#include "bath/BathModeManager.h"
#include "bath/BathRecordCheckDialog.h"
#include "bath/BathStyleManager.h"
#include "bath/BathTimeUpDialog.h"
#include "bath/BathTimerManager.h"
#include "bath/BathTopManager.h"
#include "bath/BathTriviaRetry.h"
#include "bath/BathTriviaTalkManager.h"
#include "bath/DuringBathiDialog.h"
#include "foundation/master/Localize.h"
#include "platform/core/Scene.h"
#include "scenario/talk/AdvTalkManager.h"
#include "title_home/home/HomeMenuManager.h"
#include "title_home/home/HomeScreenParts.h"
#include "ui/kit/Controls.h"
#include "ui/kit/HomeKit.h"
#include "ui/kit/SceneKit.h"
#include "ui/kit/Theme.h"
#include "ui/menu/MenuManager.h"

namespace nk {

using namespace kit;
using namespace bathkit;

namespace {

// The pictures are named once because several screens share them: the slow bath's icon, for one,
// also marks the top's bathing button and the way back from the trivia.
constexpr Picture kSlowPicture{"Sprite/Bath/icon_slow", {}};
constexpr Picture kQuickPicture{"Sprite/Bath/icon_quick", {}};
constexpr Picture kShowerPicture{"Sprite/Bath/icon_shower", {}};
constexpr Picture kDonePicture{"Sprite/Bath/icon_done", {}};
constexpr Picture kPlanPicture{"Sprite/Bath/icon_plan", {}};
constexpr Picture kBoilPicture{"Sprite/Bath/icon_boil", {}};
constexpr Picture kRecordPicture{"Sprite/Bath/icon_record", {}};
constexpr Picture kTriviaPicture{"Sprite/Bath/icon_trivia", {}};
constexpr Picture kPausePicture{"Sprite/Bath/icon_pause", {}};
constexpr Picture kExtendPicture{"Sprite/Bath/icon_extend", {}};
constexpr Picture kEndPicture{"Sprite/Bath/icon_end", {}};
constexpr Picture kTubPicture{"Sprite/Bath/bath_mode_tub", {}};
constexpr Picture kFillingTubPicture{"Sprite/Bath/boil_tub", {}};
// Ordered from best to worst, in step with kFaceLabels and with the handlers in AddRating: one
// index picks the face, the words and the method, so a change of order has to be made in all
// three.
constexpr std::array<Picture, 5> kFacePictures = {{{"Sprite/Bath/face_1", {}},
                                                   {"Sprite/Bath/face_2", {}},
                                                   {"Sprite/Bath/face_3", {}},
                                                   {"Sprite/Bath/face_4", {}},
                                                   {"Sprite/Bath/face_5", {}}}};
// The buttons of a screen's column right of the companion, who stands at the left.
constexpr Vec2 kColumnButton{580, 140};
constexpr std::array<const char*, 5> kFaceLabels = {"最高！", "よかった", "ふつう", "いまいち", "よくない"};

// The wheels right of x; the companion stands at the left.
BathWheels AddWheels(RectTransform& parent, const std::string& prefix, float y, float x = 60) {
  BathWheels wheels;
  // The prefix keeps the wheels of different screens apart: "BathTimer" gives "BathTimerMin" and
  // "BathTimerSec".
  wheels.timerMin = &AddWheel(parent, prefix + "Min", {x, y}, "分");
  wheels.timerSec = &AddWheel(parent, prefix + "Sec", {x + 290, y}, "秒");
  return wheels;
}

Ref<Localize> AddLocalizedSubtitle(RectTransform& panel, const std::string& name, float y) {
  // The text starts empty. The Localize component sits on the same object as the text and is what
  // the caller keeps, so the menu can choose the wording when it knows it.
  Text& text = AddSubtitle(panel, name, "", y);
  return &text.gameObject().AddComponent<Localize>();
}

void AddTop(const HomeScreenParts& home, const Links& links) {
  auto& top = MakeMenu<BathTopManager>(home, links);
  // Four of the menus built here are given the status header: this one, the tub check, the trivia
  // retry and the rating. The functions that pass on bath gains count nothing up when they get no
  // header.
  top.headerState = &home.header;
  RectTransform& panel = AddScreenPanel(top);
  // The tap handlers run long after this function has returned, so they copy a pointer to the
  // menu. The other builders do the same.
  BathTopManager* t = &top;
  // The column's buttons are 140 high and 160 apart (330, 170, 10, -150, -310), which leaves a gap
  // of 20 between neighbours. A button added to the column has to keep that step.
  Button& report = AddMenuButton(panel, "BathReportButton", "お風呂に入る", kSlowPicture, {230, 330}, kColumnButton);
  Button& personal =
      AddMenuButton(panel, "BathPrivateButton", "わたしのお風呂プラン", kPlanPicture, {230, 170}, kColumnButton);
  Button& boil = AddMenuButton(panel, "BathBoilButton", "お湯はりタイマー", kBoilPicture, {230, 10}, kColumnButton);
  Button& record = AddMenuButton(panel, "BathRecordButton", "入浴きろく", kRecordPicture, {230, -150}, kColumnButton);
  Button& trivia = AddMenuButton(panel, "BathTriviaButton", "お風呂まめ知識", kTriviaPicture, {230, -310}, kColumnButton);
  OnTap(report, t, [t] { t->LoadBathReport(); });
  OnTap(personal, t, [t] { t->LoadBtahPrivate(); });
  OnTap(boil, t, [t] { t->LoadBathBoil(); });
  OnTap(record, t, [t] { t->LoadBathRecord(); });
  OnTap(trivia, t, [t] { t->LoadBathTrivia(); });
  // The menu gets hold of these three buttons; the record and trivia buttons are connected by
  // their taps alone.
  top.reportButton = &report;
  top.privateButton = &personal;
  top.boilButton = &boil;
}

// Builds the two style menus, which offer the same three kinds of bath: the first for a bath about
// to start, the second for one already taken. Their methods have the same names but lead to
// different screens, so each button must be tied to the menu of its own panel.
void AddStyle(const HomeScreenParts& home, const Links& links) {
  auto& style = MakeMenu<BathStyleManager>(home, links);
  RectTransform& panel = AddScreenPanel(style);
  BathStyleManager* s = &style;
  AddSubtitle(panel, "BathStyleQuestion", "どんなお風呂にする？", 500);
  OnTap(AddMenuButton(panel, "BathSlowlyButton", "ゆっくりお風呂", kSlowPicture, {230, 330}, kColumnButton), s,
        [s] { s->LoadBathSlowly(); });
  OnTap(AddMenuButton(panel, "BathAlmostButton", "さっとお風呂", kQuickPicture, {230, 170}, kColumnButton), s,
        [s] { s->LoadBathAlmost(); });
  OnTap(AddMenuButton(panel, "BathShowerButton", "シャワーだけ", kShowerPicture, {230, 10}, kColumnButton), s,
        [s] { s->LoadBathShower(); });
  OnTap(AddMenuButton(panel, "BathCompleteButton", "もう入ったよ", kDonePicture, {230, -150}, kColumnButton), s,
        [s] { s->LoadBathComplete(); });

  // This menu has no fourth button, as "already done" is what leads here. Its objects carry
  // "BathAgain" in their names to stay distinct from those of the first menu.
  auto& again = MakeMenu<BathStyleAgainManager>(home, links);
  RectTransform& againPanel = AddScreenPanel(again);
  BathStyleAgainManager* a = &again;
  AddSubtitle(againPanel, "BathAgainQuestion", "どんなお風呂に入った？", 500);
  OnTap(AddMenuButton(againPanel, "BathAgainSlowlyButton", "ゆっくりお風呂", kSlowPicture, {230, 330}, kColumnButton),
        a, [a] { a->LoadBathSlowly(); });
  OnTap(AddMenuButton(againPanel, "BathAgainAlmostButton", "さっとお風呂", kQuickPicture, {230, 170}, kColumnButton), a,
        [a] { a->LoadBathAlmost(); });
  OnTap(AddMenuButton(againPanel, "BathAgainShowerButton", "シャワーだけ", kShowerPicture, {230, 10}, kColumnButton), a,
        [a] { a->LoadBathShower(); });
}

// Builds the timer screen and its twin for recording a past bath. Both have the same layout, a
// subtitle, a pair of wheels, an accented button that uses the wheels' time and a plain one that
// goes on without a time, but the first starts a bath and the second only notes one.
void AddTimers(const HomeScreenParts& home, const Links& links) {
  auto& timer = MakeMenu<BathTimerManager>(home, links);
  RectTransform& panel = AddScreenPanel(timer);
  // The menu keeps the subtitle because its wording is not fixed here, unlike the questions
  // written straight into the other screens.
  timer.subtitle = AddLocalizedSubtitle(panel, "BathTimerSubtitle", 500);
  timer.wheels = AddWheels(panel, "BathTimer", 200);
  BathTimerManager* t = &timer;
  Button& set = AddButton(panel, "BathTimerSetButton", "タイマースタート", {230, -160}, kColumnButton);
  // This relies on the button's own object carrying an Image, as there is no check for null. The
  // accent colour sets the main choice apart from the one below it.
  set.gameObject().GetComponent<Image>()->SetColor(kAccentColour);
  OnTap(set, t, [t] { t->LoadTimerSet(); });
  OnTap(AddButton(panel, "BathNotTimerButton", "タイマーなしで入る", {230, -320}, kColumnButton), t,
        [t] { t->LoadNotTimerSet(); });

  auto& again = MakeMenu<BathTimeAgainManager>(home, links);
  RectTransform& againPanel = AddScreenPanel(again);
  // The subtitle and wheels go into this menu's own fields; the two screens share no widgets.
  again.subtitle = AddLocalizedSubtitle(againPanel, "BathAgainSubtitle", 500);
  again.wheels = AddWheels(againPanel, "BathAgain", 200);
  BathTimeAgainManager* a = &again;
  Button& record = AddButton(againPanel, "BathAgainSetButton", "この時間で記録する", {230, -160}, kColumnButton);
  record.gameObject().GetComponent<Image>()->SetColor(kAccentColour);
  OnTap(record, a, [a] { a->LoadTimerSet(); });
  OnTap(AddButton(againPanel, "BathAgainNotTimerButton", "時間は記録しない", {230, -320}, kColumnButton), a,
        [a] { a->LoadNotTimerSet(); });
}

// The tub filling: its wheels, its countdown under the filling tub, and its check.
void AddBoil(const HomeScreenParts& home, const Links& links) {
  auto& set = MakeMenu<BathBoilSetTimerManager>(home, links);
  RectTransform& setPanel = AddScreenPanel(set);
  AddSubtitle(setPanel, "BathBoilQuestion", "お湯はりにかかる時間は？", 500);
  // The wheels are stored before any tap can arrive, so the start button's handler finds them in
  // place.
  set.wheels = AddWheels(setPanel, "BathBoil", 200);
  BathBoilSetTimerManager* s = &set;
  Button& start = AddMenuButton(setPanel, "BathBoilStartButton", "お湯はりスタート", kBoilPicture, {230, -160}, kColumnButton);
  start.gameObject().GetComponent<Image>()->SetColor(kAccentColour);
  OnTap(start, s, [s] { s->LoadBathBoilSetTimer(); });

  auto& view = MakeMenu<BathBoilViewTimerManager>(home, links);
  // The notice is a component on the menu's own object and so lives as long as that object. The
  // running bath gets a separate one in AddMode, which keeps the two countdowns from sharing a
  // notice.
  view.notice = &view.gameObject().AddComponent<BackgroundNotice>();
  RectTransform& viewPanel = AddScreenPanel(view);
  RectTransform& clock = AddFramedPanel(viewPanel, "BathBoilTimerFrame", {0, -40}, {560, 220});
  AddText(clock, "BathBoilTimerCaption", "お湯がたまるまで", {0, 60}, type::kLabel, 520, TextAnchor::MiddleCenter, kSoftInk);
  // Created empty; the menu writes the remaining time through this reference, while the caption
  // above it stays fixed.
  view.timerText = &AddText(clock, "BathBoilTimerText", "", {0, -22}, type::kNumeral, 520, TextAnchor::MiddleCenter, kInk);
  BathBoilViewTimerManager* v = &view;
  // The filling tub beside the companion, who stands in the middle.
  AddPicture(viewPanel, "BathBoilTub", kFillingTubPicture, {-300, -320}, {390, 260}).raycastTarget = false;
  // Narrower than the usual column button, 440 against 580, as the tub picture takes up the left
  // of the same row.
  OnTap(AddMenuButton(viewPanel, "BathBoilStopButton", "ストップ", kEndPicture, {230, -330}, {440, 140}), v,
        [v] { v->LoadBathBoilStopTimer(); });

  auto& check = MakeMenu<BathBoilCheckManager>(home, links);
  check.headerState = &home.header;
  RectTransform& checkPanel = AddScreenPanel(check);
  AddSubtitle(checkPanel, "BathBoilCheckQuestion", "このままお風呂に入る？", 500);
  BathBoilCheckManager* c = &check;
  // The offsets start at 250 here rather than 330, with the same step of 160, since this column
  // has three buttons.
  OnTap(AddMenuButton(checkPanel, "BathBoilSlowlyButton", "ゆっくりお風呂", kSlowPicture, {230, 250}, kColumnButton), c,
        [c] { c->LoadBathSlowly(); });
  OnTap(AddMenuButton(checkPanel, "BathBoilAlmostButton", "さっとお風呂", kQuickPicture, {230, 90}, kColumnButton), c,
        [c] { c->LoadBathAlmost(); });
  OnTap(AddMenuButton(checkPanel, "BathBoilNothingButton", "あとで入る", kDonePicture, {230, -70}, kColumnButton), c,
        [c] { c->LoadBathNothing(); });
}

// The trivia: the talk with its page and skip buttons above the talk box, and the retry.
void AddTrivia(const HomeScreenParts& home, const Links& links) {
  auto& talk = MakeMenu<BathTriviaTalkManager>(home, links);
  // The links hold the talk box by a more general type. If it is an AdvTalkManager, its advInstant
  // is handed on to the trivia talk; if it is null or something else, the talk keeps its default.
  if (auto* box = dynamic_cast<AdvTalkManager*>(links.talk)) talk.advInstant = box->advInstant;
  RectTransform& talkPanel = AddScreenPanel(talk);
  BathTriviaTalkManager* t = &talk;
  // The two buttons stand 500 apart and are 380 wide, so 120 stays free between them.
  OnTap(AddButton(talkPanel, "BathTriviaSkipButton", "スキップ", {-250, -420}, {380, 120}), t, [t] { t->LoadSkip(); });
  Button& next = AddButton(talkPanel, "BathTriviaNextButton", "つぎへ", {250, -420}, {380, 120});
  next.gameObject().GetComponent<Image>()->SetColor(kAccentColour);
  OnTap(next, t, [t] { t->NextWindow(); });

  auto& retry = MakeMenu<BathTriviaRetry>(home, links);
  retry.headerState = &home.header;
  RectTransform& retryPanel = AddScreenPanel(retry);
  // The question and its two buttons sit in the lower part of the screen, at -330, -500 and -660,
  // where the other menus put their question at 500.
  AddSubtitle(retryPanel, "BathTriviaRetryQuestion", "ほかのまめ知識も聞いてみる？", -330, 0);
  BathTriviaRetry* r = &retry;
  OnTap(AddMenuButton(retryPanel, "BathTriviaRetryButton", "もうひとつ聞く", kTriviaPicture, {0, -500}, {640, 140}), r,
        [r] { r->LoadRetry(); });
  OnTap(AddMenuButton(retryPanel, "BathTriviaTopButton", "お風呂メニューへ", kSlowPicture, {0, -660}, {640, 140}), r,
        [r] { r->LoadBathTop(); });
}

// Builds the running bath with two faces on one panel: a countdown with pause, extension and end,
// and a plain message with an end button for an untimed bath. The menu gets both groups as whole
// objects, so it can switch faces by activating one and deactivating the other. The menu is
// returned because the extension screen and a dialog need it.
BathModeManager& AddMode(const HomeScreenParts& home, const Links& links) {
  auto& mode = MakeMenu<BathModeManager>(home, links);
  mode.notice = &mode.gameObject().AddComponent<BackgroundNotice>();
  RectTransform& panel = AddScreenPanel(mode);
  BathModeManager* m = &mode;
  // The tub belongs to the panel and to neither group, so it stays visible whichever face is
  // shown.
  AddPicture(panel, "BathModeTub", kTubPicture, {0, 380}, {600, 400}).raycastTarget = false;

  // Everything that makes sense only with a timer goes under this object; a control put directly
  // on the panel would also show during an untimed bath.
  RectTransform& timed = RectTransform::CreateChild(panel.gameObject(), "BathSetTime");
  timed.StretchToParent();
  RectTransform& clock = AddFramedPanel(timed, "BathTimerFrame", {0, 60}, {820, 200});
  mode.timerText = &AddText(clock, "BathTimerText", "", {0, 0}, type::kNumeral, 780, TextAnchor::MiddleCenter, kInk);
  Button& pause = AddMenuButton(timed, "BathPauseButton", "", kPausePicture, {-245, -140}, {470, 140});
  // The button is made with an empty label, and the menu writes the words later through this
  // reference. The label is looked up by the button's name plus "Label" and used without a null
  // check, so renaming the button means changing this string too.
  mode.pauseText = pause.gameObject().Find("BathPauseButtonLabel")->GetComponent<Text>();
  OnTap(pause, m, [m] { m->BathTimrPause(); });
  OnTap(AddMenuButton(timed, "BathExtendButton", "延長する", kExtendPicture, {245, -140}, {470, 140}), m,
        [m] { m->LoadBathTimeExtension(); });
  // The end buttons of both faces call the same method, so the menu itself has to tell a timed
  // bath from an untimed one where that matters.
  OnTap(AddMenuButton(timed, "BathEndButton", "お風呂を出る", kEndPicture, {0, -300}, {640, 140}), m,
        [m] { m->LoadBathComp(); });
  mode.setTime = &timed.gameObject();

  RectTransform& untimed = RectTransform::CreateChild(panel.gameObject(), "BathNoTime");
  untimed.StretchToParent();
  AddMessageBox(untimed, "BathNoTimeMessage", {0, 30}, {820, 240}, "タイマーなしの入浴中です。\nあがったら教えてね。",
                type::kLabel);
  OnTap(AddMenuButton(untimed, "BathUntimedEndButton", "お風呂を出る", kEndPicture, {0, -260}, {640, 140}), m,
        [m] { m->LoadBathComp(); });
  mode.noTime = &untimed.gameObject();
  // Both groups fill the same panel and would overlap, so the screen starts with the timed one
  // showing and the untimed one hidden.
  untimed.gameObject().SetActive(false);
  return mode;
}

void AddExtension(const HomeScreenParts& home, const Links& links, BathModeManager& mode) {
  auto& extension = MakeMenu<BathExtensionManager>(home, links);
  // The extension works on the bath that is already running, so it is given that menu here and
  // does not look it up.
  extension.bathMode = &mode;
  RectTransform& panel = AddScreenPanel(extension);
  AddSubtitle(panel, "BathExtensionQuestion", "あと何分入る？", 500, 0);
  // The start at -145 centres the pair: the second wheel stands 290 further right, at 145. The
  // default of 60 would put the wheels at 60 and 350.
  extension.wheels = AddWheels(panel, "BathExtension", 200, -145);
  BathExtensionManager* e = &extension;
  Button& extend = AddButton(panel, "BathExtensionButton", "延長する", {0, -160}, kColumnButton);
  extend.gameObject().GetComponent<Image>()->SetColor(kAccentColour);
  OnTap(extend, e, [e] { e->LoadExtension(); });
  OnTap(AddButton(panel, "BathNotExtensionButton", "延長しないで出る", {0, -320}, kColumnButton), e,
        [e] { e->LoadNotExtension(); });
}

// Builds the rating, five rows of a face and a word. The rows differ only in picture, label, name
// and handler, so one loop makes them all from three parallel arrays.
void AddRating(const HomeScreenParts& home, const Links& links) {
  auto& rating = MakeMenu<BathAnnserManager>(home, links);
  rating.headerState = &home.header;
  RectTransform& panel = AddScreenPanel(rating);
  BathAnnserManager* r = &rating;
  AddSubtitle(panel, "BathRelaxQuestion", "今日のお風呂、どうだった？", 500);
  using Handler = void (BathAnnserManager::*)();
  constexpr std::array<Handler, 5> handlers = {&BathAnnserManager::VeryGood, &BathAnnserManager::Good,
                                               &BathAnnserManager::Usually, &BathAnnserManager::Bad,
                                               &BathAnnserManager::VeryBad};
  // The length of the handlers also bounds the reads from the pictures and labels, so the three
  // arrays must stay equally long.
  for (std::size_t i = 0; i < handlers.size(); ++i) {
    // The rows run down from 360 in steps of 160, so the fifth stands at -280.
    const float y = 360 - 160 * static_cast<float>(i);
    // Names count from 1: index 0 gives "BathRelax1Button", the best rating, and index 4 gives
    // "BathRelax5Button".
    const std::string name = "BathRelax" + std::to_string(i + 1) + "Button";
    // The button's own label stays empty because the face and the words are added below as
    // separate children, placed side by side.
    Button& row = AddButton(panel, name, "", {230, y}, {600, 140});
    RectTransform& rect = RectTransform::Require(row.gameObject());
    // The face lies on top of the button and takes no taps itself, leaving them to the row.
    AddPicture(rect, name + "Face", kFacePictures[i], {-210, 0}, {110, 110}).raycastTarget = false;
    AddText(rect, name + "Label", kFaceLabels[i], {50, 0}, type::kLabel, 400, TextAnchor::MiddleCenter, kInk);
    Button& face = row;
    // Each row's lambda keeps its own copy of the method pointer; a reference to the loop's
    // variable would be dangling by the time of a tap.
    const Handler handler = handlers[i];
    OnTap(face, r, [r, handler] { (r->*handler)(); });
  }
}

// Makes a dialog that holds one message and leaves its buttons to the caller. D must have a
// kDialogName, which names both the dialog and, with "Message" added, its text; the name becomes a
// std::string first because a string_view cannot be joined with +.
template <class D>
D& AddEndDialog(UIDialogManager& dialogs, const char* message, Vec2 size = {kDialogWidth, 600}) {
  auto& dialog = AddDialog<D>(dialogs, std::string(D::kDialogName), size);
  AddDialogText(dialog, std::string(D::kDialogName) + "Message", message, {0, 80}, {kDialogTextWidth, 260});
  return dialog;
}

// Builds the four dialogs that can interrupt or end a bath. In those with two buttons the answers
// stand at -200 and 200; the one that only informs has a single button in the middle.
void AddEndDialogs(const HomeScreenParts& home, BathModeManager& mode) {
  auto& leave = AddEndDialog<BathRecordCheckDialog>(
      home.dialogs, "お風呂のタイマーが動いています。\n記録しないでホームにもどりますか？");
  BathRecordCheckDialog* l = &leave;
  AddDialogButton(leave, "BathRecordCheckYes", "もどる", {-200, -190}, [l] { l->OnClickYES(); });
  AddDialogButton(leave, "BathRecordCheckNo", "お風呂にいる", {200, -190}, [l] { l->OnClickNO(); });

  auto& up = AddEndDialog<BathTimeUpDialog>(home.dialogs, "時間になりました！\nもう少し入りますか？");
  BathTimeUpDialog* u = &up;
  AddDialogButton(up, "BathTimeUpExtension", "延長する", {-200, -190}, [u] { u->OnClickExtension(); });
  AddDialogButton(up, "BathTimeUpEnd", "お風呂を出る", {200, -190}, [u] { u->OnClickBathEnd(); });

  auto& check = AddEndDialog<BathCompleateCheckDialog>(home.dialogs, "お風呂を終わりにしますか？");
  // Of these dialogs only this one is handed the running bath's menu, which is why AddMode has to
  // run first.
  check.bathMode = &mode;
  BathCompleateCheckDialog* c = &check;
  AddDialogButton(check, "BathCompleateYes", "はい", {-200, -190}, [c] { c->OnClickYES(); });
  AddDialogButton(check, "BathCompleateNo", "いいえ", {200, -190}, [c] { c->OnClickNO(); });

  auto& end = AddEndDialog<BathTimeEndDialog>(home.dialogs, "お風呂のタイマーが終わりました。");
  // The companion's model controller comes from the home's parts and must be set before the
  // dialog's button is used.
  end.modelController = home.model;
  BathTimeEndDialog* e = &end;
  AddDialogButton(end, "BathTimeEndOK", "OK", {0, -190}, [e] { e->OnClickOK(); });
}

}  // namespace

// Takes no menus or home parts, so these two dialogs can be built wherever a dialog manager
// exists. The first asks whether to return to a running bath, the second tells that its timer was
// ended.
void AddBathDialogs(UIDialogManager& dialogs) {
  auto& during = AddDialog<DuringBathiDialog>(dialogs, std::string(DuringBathiDialog::kDialogName));
  AddDialogText(during, "DuringBathMessage", "お風呂のタイマーが動いたままです。\nお風呂にもどりますか？",
                          {0, 110}, {kDialogTextWidth, 300});
  // The pointer is copied into both handlers, since the local reference ends with this function
  // while the dialog stays.
  DuringBathiDialog* question = &during;
  AddDialogButton(during, "DuringBathiDialogOK", "もどる", {-170, -220}, [question] { question->OnClickOk(); });
  AddDialogButton(during, "DuringBathiDialogNo", "おわる", {170, -220}, [question] { question->OnClickNo(); });
  auto& ended = AddDialog<DuringBathCancelDialog>(dialogs, std::string(DuringBathCancelDialog::kDialogName),
                                                            {kDialogWidth, 560});
  AddDialogText(ended, "DuringBathCancelMessage", "お風呂のタイマーを終わりにしました。", {0, 60},
                          {kDialogTextWidth, 200});
  DuringBathCancelDialog* notice = &ended;
  AddDialogButton(ended, "DuringBathCancelDialogOK", "OK", {0, -160}, [notice] { notice->OnClickCancel(); });
}

void AddBathScreens(const HomeScreenParts& home) {
  // The links are gathered once and passed to each builder that makes menus, so all the bath's
  // menus are given the same set.
  const Links links = LinksOf(home);
  AddTop(home, links);
  AddStyle(home, links);
  AddTimers(home, links);
  AddBoil(home, links);
  AddTrivia(home, links);
  // The reference is kept for the two builders below; moving either above this line would leave it
  // without a running bath to point at.
  BathModeManager& mode = AddMode(home, links);
  AddExtension(home, links, mode);
  AddRating(home, links);
  AddEndDialogs(home, mode);
  // The home asks about a bath still running (after a restart of the app, say) by the
  // bath's own question.
  if (auto* hub = home.menus.Find<HomeMenuManager>())
    hub->askAboutRunningBath = WhileAlive(&home.dialogs, [&dialogs = home.dialogs] { dialogs.Open<DuringBathiDialog>(); });
}

}  // namespace nk
