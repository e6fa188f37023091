#include <array>
#include <string>
#include <vector>

#include "alarm_sleep/AlarmManager.h"
#include "app/App.h"
#include "app/scenes/FeatureDialogs.h"
#include "app/scenes/FeatureMenus.h"
#include "app/scenes/HomeKit.h"
#include "app/scenes/HomeScreens.h"
#include "app/scenes/ProfileDialogs.h"
#include "app/scenes/ProfileScreen.h"
#include "app/scenes/SceneBuilders.h"
#include "app/scenes/SceneKit.h"
#include "bath/DuringBathiDialog.h"
#include "characters/CharaCommunication.h"
#include "characters/EffTrustLevelUpAnim.h"
#include "characters/LeavingController.h"
#include "characters/LevelUpDisplay.h"
#include "characters/MenuModelController.h"
#include "foundation/assets/ScenePictures.h"
#include "foundation/master/Localize.h"
#include "life_tools/camera/ARMode.h"
#include "life_tools/weather/WeatherIcon.h"
#include "platform/canvas/Camera.h"
#include "platform/canvas/Outline.h"
#include "platform/canvas/RawImage.h"
#include "platform/canvas/RectTransform.h"
#include "platform/canvas/Selectable.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "scenario/talk/AdvTalkBoxLayout.h"
#include "scenario/talk/HomeTalkModel.h"
#include "shop/BackGroundManager.h"
#include "shop/CharaChange.h"
#include "shop/CharaSelectDialog.h"
#include "title_home/home/BadgeController.h"
#include "title_home/home/HomeMenuManager.h"
#include "title_home/home/HomeSceneInitializer.h"
#include "title_home/home/HomeWeatherIcon.h"
#include "title_home/home/Home_Tutorial.h"
#include "title_home/share/HomeShareButton.h"
#include "ui/menu/UIMenuButton.h"

namespace nk {
namespace {

using scenekit::Picture;

constexpr Color kInk{0.45f, 0.25f, 0.12f, 1};
constexpr Color kWhite{1, 1, 1, 1};

constexpr Picture kBathButtonPicture{"Sprite/Home/button_bath", {}};
constexpr Picture kAlarmButtonPicture{"Sprite/Home/button_alarm", {}};
constexpr Picture kShopButtonPicture{"Sprite/Home/button_shop", {}};
constexpr Picture kMemoryButtonPicture{"Sprite/Home/button_memory", {}};
constexpr Picture kMissionButtonPicture{"Sprite/Home/button_mission", {}};
constexpr Picture kSelectorButtonPicture{"Sprite/Home/button_partner", {}};
constexpr Picture kShareButtonPicture{"Sprite/Home/button_share", {}};
constexpr Picture kBadgePicture{"Sprite/Home/badge", {}};
constexpr Picture kAlarmIconPicture{"Sprite/Home/alarm_icon", {}};
constexpr Picture kWeatherSetPicture{"Sprite/Home/weather_set", {}};
constexpr Picture kWeatherNotSetPicture{"Sprite/Home/weather_not_set", {}};
constexpr Picture kFocusCirclePicture{"Sprite/Home/focus_circle", {}};
constexpr Picture kFocusSemicirclePicture{"Sprite/Home/focus_semicircle", {}};
constexpr Picture kFocusSquarePicture{"Sprite/Home/focus_square", {}};
constexpr Picture kHeaderGlowPicture{"Sprite/Home/header_glow", {48, 48, 48, 48}};
constexpr Picture kChosenRingPicture{"Sprite/Home/select_ring", {}};

// The background pictures of the shop's background items by category (the category number
// minus 1); the categories without a drawing of their own yet show none.
constexpr std::array<const char*, 4> kBackgroundPictures = {nullptr, nullptr, nullptr, "Sprite/Home/home_back"};

// The feature screens of the home screen, with the object names of their menus; those not
// built yet are refused by the menu manager (with a log line) and the button stays.
struct Feature {
  const char* name;
  const char* label;
  Picture picture;
  const char* menu;
};
constexpr std::array<Feature, 4> kFeatures = {{
    {"BathButton", "お風呂", kBathButtonPicture, "BathTop"},
    {"AlarmButton", "アラーム", kAlarmButtonPicture, "AlarmTop"},
    {"ShopButton", "ショップ", kShopButtonPicture, "ShopMenu"},
    {"MemoryButton", "思い出", kMemoryButtonPicture, "MemoryMenu"},
}};
struct DrawerItem {
  const char* label;
  const char* menu;
};
constexpr std::array<DrawerItem, 7> kTools = {{{"天気", "Weather"},
                                                {"歩数計", "StepsMenu"},
                                                {"今日の占い", "DivinationMainMenu"},
                                                {"やること", "TodoMenu"},
                                                {"カレンダー", "CalendarMenu"},
                                                {"ミッション", "MenuProposal"},
                                                {"おやすみ", "SleepTop"}}};
constexpr std::array<DrawerItem, 5> kMenuItems = {{{"お知らせ", "NoticeMenu"},
                                                    {"プロフィール", "ProfileMenu"},
                                                    {"設定", "OptionMenu"},
                                                    {"ヘルプ", "HelpMenu"},
                                                    {"サポート", "SupportMenu"}}};

// The share dialog's capture as the home talk asks for it: taps on the model wait while the
// screen is being captured.
// The selector shows its chosen companion as the one button that cannot be pressed; this
// ring behind that face makes the choice visible.
class ChosenMark final : public Component {
 public:
  Ref<Selectable> button;
  Ref<GameObject> mark;

 protected:
  void Update() override {
    if (button && mark) mark->SetActive(!button->interactable());
  }
};

class ShareCapture final : public ScreenCapturePort {
 public:
  Ref<SocialPostDialog> dialog;
  bool IsCapImage() const override { return dialog && dialog->IsCapImage(); }
};

void LeadsTo(GameObject& button, const char* menu) {
  auto& link = button.AddComponent<UIMenuButton>();
  link.menu = menu;
}

// A red dot at the upper right of a button, hidden until its badge state shows it.
GameObject& AddBadge(RectTransform& on, Vec2 at) {
  Image& dot = scenekit::AddPicture(on, on.gameObject().name() + "Badge", kBadgePicture, at, {52, 52});
  dot.raycastTarget = false;
  dot.gameObject().SetActive(false);
  return dot.gameObject();
}

// A round feature button with its caption below it.
Button& AddFeatureButton(RectTransform& parent, const char* name, const char* label, const Picture& picture, Vec2 at,
                         float size = 180) {
  Button& button = scenekit::AddIconButton(parent, name, picture, at, {size, size});
  Text& caption = scenekit::AddText(parent, std::string(name) + "Label", label, {at.x, at.y - size / 2 - 28}, 34, 240,
                                    TextAnchor::MiddleCenter, kInk);
  caption.gameObject().AddComponent<Outline>().SetEffectColor(kWhite);
  return button;
}

// The weather button: its two looks, the icon, and the highest and lowest temperatures.
HomeWeatherIcon& AddWeatherButton(RectTransform& parent) {
  Button& button = scenekit::AddIconButton(parent, "WeatherButton", kWeatherSetPicture, {380, 600}, {300, 150});
  LeadsTo(button.gameObject(), "Weather");
  RectTransform& rect = *RectTransform::Find(button.gameObject());
  auto& weather = button.gameObject().AddComponent<HomeWeatherIcon>();
  weather.buttonImage = button.gameObject().GetComponent<Image>();
  LoadSpriteInto(weather, weather.setSprite, kWeatherSetPicture.path);
  LoadSpriteInto(weather, weather.notSetSprite, kWeatherNotSetPicture.path);
  RectTransform& icon = RectTransform::CreateChild(button.gameObject(), "WeatherIcon");
  icon.anchoredPosition = {-78, 0};
  icon.sizeDelta = {120, 120};
  icon.gameObject().AddComponent<Image>().raycastTarget = false;
  weather.weatherIcon = &icon.gameObject().AddComponent<WeatherIcon>();
  icon.gameObject().SetActive(false);
  const Color high{0.85f, 0.32f, 0.2f, 1}, low{0.22f, 0.45f, 0.78f, 1};
  weather.highestTempatureText = &scenekit::AddText(rect, "HighestTemperature", "0", {52, 26}, 44, 110,
                                                    TextAnchor::MiddleRight, high);
  weather.lowestTempatureText =
      &scenekit::AddText(rect, "LowestTemperature", "0", {52, -28}, 40, 110, TextAnchor::MiddleRight, low);
  scenekit::AddText(rect, "HighestUnit", "℃", {120, 26}, 30, 40, TextAnchor::MiddleLeft, high);
  scenekit::AddText(rect, "LowestUnit", "℃", {120, -28}, 28, 40, TextAnchor::MiddleLeft, low);
  return weather;
}

// The selector's dialog: the five companions by face with their levels, the decide and the
// close button.
void AddSelectorDialog(UIDialogManager& dialogs, CharaChange& selector) {
  auto& dialog = scenekit::AddDialog<CharaSelectDialog>(dialogs, std::string(CharaSelectDialog::kDialogName),
                                                        {scenekit::kDialogWidth, 900});
  dialog.charaChange = &selector;
  Text& title = scenekit::AddDialogText(dialog, "CharaSelectTitle", "", {0, 360}, {scenekit::kDialogTextWidth, 90}, 48);
  dialog.localize_header = &title.gameObject().AddComponent<Localize>();
  RectTransform& rect = *RectTransform::Find(dialog.gameObject());
  for (int i = 0; i < CharaChange::SELECT_CHARA_MAX; ++i) {
    const Vec2 at{i < 3 ? -260.0f + 260.0f * static_cast<float>(i) : -130.0f + 260.0f * static_cast<float>(i - 3),
                  i < 3 ? 150.0f : -130.0f};
    const std::string face = "Sprite/Talk/face_0" + std::to_string(i + 1);
    Image& ring = scenekit::AddPicture(rect, "CharaSelectChosen" + std::to_string(i + 1), kChosenRingPicture,
                                       at, {232, 232});
    ring.raycastTarget = false;
    Button& button = scenekit::AddIconButton(rect, "CharaSelect" + std::to_string(i + 1), Picture{face.c_str(), {}}, at,
                                             {190, 190});
    auto& chosenMark = button.gameObject().AddComponent<ChosenMark>();
    chosenMark.button = &button;
    chosenMark.mark = &ring.gameObject();
    CharaChange* chosen = &selector;
    const int id = i + 1;
    button.onClick.AddListener(WhileAlive(chosen, [chosen, id] { chosen->OnClickSelectButton(id); }));
    selector.selectButton[static_cast<std::size_t>(i)] = &button;
    Text& level = scenekit::AddText(rect, "CharaSelectLevel" + std::to_string(id), "1", {at.x, at.y - 118}, 32, 200,
                                    TextAnchor::MiddleCenter, kInk);
    selector.intimacyText[static_cast<std::size_t>(i)] = &level;
    selector.scenarioBadge[static_cast<std::size_t>(i)] = &AddBadge(*RectTransform::Find(button.gameObject()), {70, 70});
  }
  CharaChange* decide = &selector;
  scenekit::AddDialogButton(dialog, "CharaSelectDecide", "決定", {-190, -340}, [decide] { decide->OnClickSelectClose(); });
  CharaSelectDialog* close = &dialog;
  scenekit::AddDialogButton(dialog, "CharaSelectClose", "とじる", {190, -340}, [close] { close->OnButtonClose(); });
}

void AddBathDialogs(UIDialogManager& dialogs) {
  auto& during = scenekit::AddDialog<DuringBathiDialog>(dialogs, std::string(DuringBathiDialog::kDialogName));
  scenekit::AddDialogText(during, "DuringBathMessage", "お風呂のタイマーが動いたままです。\nお風呂にもどりますか？",
                          {0, 110}, {scenekit::kDialogTextWidth, 300});
  DuringBathiDialog* question = &during;
  scenekit::AddDialogButton(during, "DuringBathiDialogOK", "もどる", {-170, -220}, [question] { question->OnClickOk(); });
  scenekit::AddDialogButton(during, "DuringBathiDialogNo", "おわる", {170, -220}, [question] { question->OnClickNo(); });
  auto& ended = scenekit::AddDialog<DuringBathCancelDialog>(dialogs, std::string(DuringBathCancelDialog::kDialogName),
                                                            {scenekit::kDialogWidth, 560});
  scenekit::AddDialogText(ended, "DuringBathCancelMessage", "お風呂のタイマーを終わりにしました。", {0, 60},
                          {scenekit::kDialogTextWidth, 200});
  DuringBathCancelDialog* notice = &ended;
  scenekit::AddDialogButton(ended, "DuringBathCancelDialogOK", "OK", {0, -160}, [notice] { notice->OnClickCancel(); });
}

// The tutorial's layer over the screen: the dim with its hole, the ring that marks the hole,
// the glow on the header and the touch block.
Home_Tutorial& AddTutorial(RectTransform& canvas) {
  RectTransform& layer = RectTransform::CreateChild(canvas.gameObject(), "HomeTutorial");
  layer.StretchToParent();
  auto& tutorial = layer.gameObject().AddComponent<Home_Tutorial>();
  tutorial.layoutRoot = &canvas;
  RectTransform& dimRect = RectTransform::CreateChild(layer.gameObject(), "TutorialDim");
  dimRect.StretchToParent();
  auto& dim = dimRect.gameObject().AddComponent<FocusDim>();
  dim.SetColor(Color(0.05f, 0.04f, 0.1f, 0.62f));
  dim.raycastTarget = false;
  Image& ring = scenekit::AddPicture(layer, "TutorialMask", kFocusCirclePicture, {0, 0}, {260, 260});
  ring.raycastTarget = false;
  dim.mask = &ring.rectTransform();
  Image& glow = scenekit::AddPicture(layer, "TutorialHeaderMask", kHeaderGlowPicture, {0, 0}, {1080, 230});
  glow.SetType(ImageType::Sliced);
  glow.raycastTarget = false;
  glow.gameObject().SetActive(false);
  RectTransform& block = RectTransform::CreateChild(layer.gameObject(), "TutorialTouchBlock");
  block.StretchToParent();
  Image& blocker = block.gameObject().AddComponent<Image>();
  blocker.SetColor(Color::Clear());
  tutorial.BG = &dim;
  tutorial.mask = &ring.rectTransform();
  tutorial.mask_header = &glow.gameObject();
  tutorial.raycastImage = &blocker;
  tutorial.mask_Image.resize(3);
  LoadSpriteInto(tutorial, tutorial.mask_Image[0], kFocusCirclePicture.path);
  LoadSpriteInto(tutorial, tutorial.mask_Image[1], kFocusSemicirclePicture.path);
  LoadSpriteInto(tutorial, tutorial.mask_Image[2], kFocusSquarePicture.path);
  // The circle (260 across) closes in to its own size and opens up past the screen's edges;
  // the square (500 a side) closes in on the header's plate.
  tutorial.circleCurve = AnimationCurve{{0, 1}, {0.2f, 4}, {1, 9}};
  tutorial.squareCurveX = AnimationCurve{{0, 2.16f}, {0.2f, 2}, {1, 4}};
  tutorial.squareCurveY = AnimationCurve{{0, 0.46f}, {0.2f, 2}, {1, 4}};
  ring.rectTransform().sizeDelta = {260, 260};
  return tutorial;
}

}  // namespace

// The home scene: the companion on the home screen with the feature buttons, the weather
// button, the selector, the mission programme, the banners, the side drawers and the status
// header; the talk box over it; the home tutorial's layer over everything but the talk box
// and the dialogs.
void BuildHomeScene(App& /*app*/, Scene& scene) {
  Engine& engine = scene.engine();
  scenekit::CreateInitializer<HomeSceneInitializer>(scene);
  RectTransform& canvas = scenekit::CreateScreen(scene, scenekit::kHomeBackdropPicture);
  MenuManager& menus = scenekit::CreateMenuManager(scene, canvas, "HomeMenu");
  if (GameObject* camera = scene.Find("MainCamera", Inactive::Include)) {
    camera->transform().localPosition = {0, MenuModelController::kMainCameraY, -10};
    camera->GetComponent<Camera>()->orthographicSize = MenuModelController::kMainCameraSize;
  }
  Image* backdrop = nullptr;
  if (GameObject* found = scene.Find("Background", Inactive::Include)) backdrop = found->GetComponent<Image>();

  // The camera picture's view, behind everything (the AR mode shows it in place of the
  // background).
  RectTransform& cameraView = RectTransform::CreateChild(canvas.gameObject(), "CameraView0");
  cameraView.StretchToParent();
  cameraView.gameObject().AddComponent<RawImage>();
  cameraView.gameObject().SetSiblingIndex(0);
  cameraView.gameObject().SetActive(false);

  // The shared home model between the backgrounds and the menus.
  RectTransform& holder = RectTransform::CreateChild(canvas.gameObject(), "ModelController");
  holder.StretchToParent();
  holder.gameObject().SetSiblingIndex(2);
  MenuModelController& model = holder.gameObject().AddComponent<MenuModelController>();

  auto& home = scenekit::AddMenu<HomeMenuManager>(menus, canvas, "HomeMenu");
  RectTransform& panel = scenekit::AddSlidingPanel(home, "HomePanel", {0, 0}, {1080, 1920});
  RectTransform& bottom = scenekit::AddSlidingPanel(home, "HomeButtons", {0, -820}, {1080, 240},
                                                    SlideOutDirection::Left);
  std::array<Button*, kFeatures.size()> features{};
  for (std::size_t i = 0; i < kFeatures.size(); ++i) {
    const Feature& f = kFeatures[i];
    features[i] = &AddFeatureButton(bottom, f.name, f.label, f.picture, {-390 + 260 * static_cast<float>(i), 20}, 170);
    LeadsTo(features[i]->gameObject(), f.menu);
  }
  scenekit::AddBannerStrip(panel, "Home", {0, -585});

  HomeWeatherIcon& weather = AddWeatherButton(panel);
  Button& mission = AddFeatureButton(panel, "MissionButton", "ミッション", kMissionButtonPicture, {420, 400}, 150);
  LeadsTo(mission.gameObject(), "MenuProposal");
  Button& partner = AddFeatureButton(panel, "PartnerButton", "パートナー", kSelectorButtonPicture, {-420, 400}, 150);
  Image& alarmIcon = scenekit::AddPicture(panel, "AlarmIcon", kAlarmIconPicture, {-440, 610}, {96, 96});
  alarmIcon.raycastTarget = false;
  alarmIcon.gameObject().SetActive(false);

  std::vector<std::string> tools, items;
  for (const DrawerItem& item : kTools) tools.emplace_back(item.label);
  for (const DrawerItem& item : kMenuItems) items.emplace_back(item.label);
  // The share button slides the controls away (the panels off the screen, the drawers'
  // handles in) for a picture of the companion alone.
  auto& controls = canvas.gameObject().AddComponent<FullScreenControl>();
  for (auto [rect, away] : {std::pair{&panel, Vec2{-1300, 0}}, std::pair{&bottom, Vec2{0, -1300}}}) {
    auto& part = rect->gameObject().AddComponent<FullScreen>();
    part.screenControl = &controls;
    part.movePosX = away.x;
    part.movePosY = away.y;
  }
  Button& shareButton = AddFeatureButton(panel, "HomeShareButton", "シェア", kShareButtonPicture, {-250, 610}, 130);
  auto& homeShare = shareButton.gameObject().AddComponent<HomeShareButton>();
  homeShare.m_FullScreenControl = &controls;
  shareButton.onClick.AddListener(WhileAlive(&homeShare, [&homeShare] { homeShare.OnSnsShareButton(); }));

  scenekit::Drawers drawers = scenekit::AddDrawers(*RectTransform::Find(home.gameObject()), &controls, tools, items);
  for (std::size_t i = 0; i < kTools.size(); ++i) LeadsTo(drawers.leftItems[i]->gameObject(), kTools[i].menu);
  for (std::size_t i = 0; i < kMenuItems.size(); ++i) LeadsTo(drawers.rightItems[i]->gameObject(), kMenuItems[i].menu);

  SetHeaderState& header = scenekit::AddStatusHeader(canvas);
  scenekit::AddNavigationBar(canvas);

  // The talk box speaks on the home model, over the screens and under the dialogs.
  AdvTalkManager& talk =
      AdvTalkBoxLayout::Create(scenekit::CreateCanvas(scene, "TalkCanvas", 50), std::make_unique<HomeTalkModel>(engine));

  // The home's parts that the screens share.
  GameObject& parts = scene.CreateObject("HomeParts");
  auto& communication = parts.AddChild("CharaCommunication").AddComponent<CharaCommunication>();
  auto& levelUpPanel = parts.AddChild("EffTrustLevelUpAnim").AddComponent<EffTrustLevelUpAnim>();
  auto& levelUp = parts.AddChild("LevelUpDisplay").AddComponent<LevelUpDisplay>();
  auto& selector = parts.AddChild("CharaChange").AddComponent<CharaChange>();
  auto& backgrounds = parts.AddChild("BackGroundManager").AddComponent<BackGroundManager>();
  auto& ar = parts.AddChild("ARMode").AddComponent<ARMode>();
  auto& alarms = parts.AddChild("AlarmManager").AddComponent<AlarmManager>();
  auto& leaving = parts.AddChild("LeavingController").AddComponent<LeavingController>();
  auto& badges = parts.AddChild("BadgeController").AddComponent<BadgeController>();

  backgrounds.bgSprite.resize(kBackgroundPictures.size());
  for (std::size_t i = 0; i < kBackgroundPictures.size(); ++i)
    if (const char* path = kBackgroundPictures[i]) LoadSpriteInto(backgrounds, backgrounds.bgSprite[i], path);
  ar.cameraView = {&cameraView.gameObject(), nullptr};

  header.charaChange = &selector;
  header.levelUpDisplay = &levelUp;
  header.EFFTrustAnim = &levelUpPanel;
  levelUpPanel.charaCommunication = &communication;

  communication.menuDrag = {&drawers.left, &drawers.right};
  communication.talkManager = &talk;
  communication.headerState = &header;
  communication.effTrustLevelUpAnim = &levelUpPanel;
  communication.gameObject().Hold(
      model.tapped.Connect(WhileAlive(&communication, [&communication](const std::string& part) { communication.Tap(part); })));

  selector.menuModelController = &model;
  selector.charaCommunication = &communication;
  selector.setHeaderState = &header;
  selector.talkManager = &talk;
  selector.menuDrag = &drawers.right;
  selector.backGround = backdrop;
  selector.backGroundManager = &backgrounds;
  selector.arMode = &ar;

  leaving.menuDrags = {&drawers.left, &drawers.right};

  badges.memoryBadge = &AddBadge(*RectTransform::Find(features[3]->gameObject()), {66, 66});
  badges.shopBadge = &AddBadge(*RectTransform::Find(features[2]->gameObject()), {66, 66});
  badges.infoBadge = &AddBadge(*RectTransform::Find(drawers.rightItems[0]->gameObject()), {250, 40});
  badges.menuBadge = &AddBadge(*RectTransform::Find(*scene.Find("RightDrawerHandle", Inactive::Include)), {-30, 90});
  badges.programBadge = {&AddBadge(*RectTransform::Find(mission.gameObject()), {56, 56}),
                         &AddBadge(*RectTransform::Find(drawers.leftItems[5]->gameObject()), {250, 40})};
  BadgeController* seen = &badges;
  features[2]->onClick.AddListener(WhileAlive(seen, [seen] { seen->PushShop(); }));
  features[3]->onClick.AddListener(WhileAlive(seen, [seen] { seen->PushMemory(); }));
  drawers.rightItems[0]->onClick.AddListener(WhileAlive(seen, [seen] { seen->PushInfo(); }));
  mission.onClick.AddListener(WhileAlive(seen, [seen] { seen->PushProgram(); }));
  drawers.leftItems[5]->onClick.AddListener(WhileAlive(seen, [seen] { seen->PushProgram(); }));
  partner.onClick.AddListener([&engine] { CharaSelectDialog::OnButtonOpen(engine, CharaSelectDialog::kDefaultHeader); });

  home.modelController = &model;
  home.communication = &communication;
  home.menuDrag = {&drawers.left, &drawers.right};
  home.setHeader = &header;
  home.badgeController = &badges;
  home.homeWeather = &weather;
  home.charaChange = &selector;
  home.backGroundManager = &backgrounds;
  home.backGround = backdrop;
  home.arMode = &ar;
  home.leavingController = &leaving;
  home.alarmIcon = &alarmIcon.gameObject();
  home.alarmManager = &alarms;

  Home_Tutorial& tutorial = AddTutorial(canvas);
  tutorial.talkManager = &talk;
  tutorial.focus_object = {RectTransform::Find(*scene.Find("LeftDrawerHandle", Inactive::Include)),
                           RectTransform::Find(*scene.Find("RightDrawerHandle", Inactive::Include)),
                           RectTransform::Find(mission.gameObject()),
                           RectTransform::Find(*scene.Find("StatusHeader", Inactive::Include))};

  UIDialogManager& dialogs = scenekit::CreateDialogManager(scene);
  scenekit::AddGenericDialogs(dialogs);
  AddSelectorDialog(dialogs, selector);
  AddBathDialogs(dialogs);
  MenuHelpDialog& help = scenekit::AddMenuHelpDialog(dialogs);
  help.playTalk = WhileAlive(&talk, [&talk](std::string text, std::function<void()> end) {
    talk.Func_Colutin(std::move(text), std::move(end));
  });
  help.modelController = &model;
  auto& capture = parts.AddChild("ShareCapture").AddComponent<ShareCapture>();
  capture.dialog = &scenekit::AddSocialPostDialog(dialogs);
  homeShare.m_socialPostDialog = capture.dialog;
  // Left out of the picture: the banners and the drawers' handles, which stay on the screen.
  for (const char* name : {"BannerView", "LeftDrawerHandle", "RightDrawerHandle"})
    if (GameObject* object = scene.Find(name, Inactive::Include)) capture.dialog->m_hiddenObj.push_back(object);
  communication.socialPostDialog = &capture;
  scenekit::AddReviewPostDialog(dialogs);
  AddBirthdaySettingDialogs(dialogs);
  scenekit::AddProfileScreen(menus, canvas, dialogs, &model, &alarms, selector, *capture.dialog);

  // The feature screens the drawers lead to, over the home menu and under the header, the
  // title bar and the tutorial's layer.
  const HomeScreenParts screens{menus, canvas, dialogs, header, &model, &alarms};
  scenekit::AddNoticeScreen(screens);
  scenekit::AddOptionScreens(screens);
  scenekit::AddHelpMenu(menus, canvas);
  for (const char* top : {"StatusHeaderRoot", "NavigationBarRoot", "HomeTutorial"})
    if (GameObject* layer = scene.Find(top, Inactive::Include)) layer->SetAsLastSibling();
}

}  // namespace nk
