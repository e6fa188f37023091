#include <array>
#include <string>
#include <vector>

#include "alarm_sleep/AlarmManager.h"
#include "alarm_sleep/AlarmScreens.h"
#include "alarm_sleep/SleepScreens.h"
#include "app/scenes/SceneBuilders.h"
#include "bath/BathPlanScreens.h"
#include "bath/BathScreens.h"
#include "characters/CharaCommunication.h"
#include "characters/EffTrustLevelUpAnim.h"
#include "characters/IncomingController.h"
#include "characters/LeavingController.h"
#include "characters/LevelUpDisplay.h"
#include "characters/LevelUpScreens.h"
#include "characters/MenuModelController.h"
#include "foundation/assets/ScenePictures.h"
#include "foundation/master/Localize.h"
#include "foundation/sound/SoundManager.h"
#include "life_tools/camera/ARMode.h"
#include "life_tools/calendar/CalendarScreens.h"
#include "life_tools/missions/MissionScreens.h"
#include "life_tools/steps/StepScreens.h"
#include "life_tools/fortune/FortuneScreens.h"
#include "life_tools/todo/TodoScreens.h"
#include "life_tools/weather/WeatherScreens.h"
#include "life_tools/weather/WeatherIcon.h"
#include "platform/canvas/Camera.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/Outline.h"
#include "platform/canvas/RawImage.h"
#include "platform/canvas/RectTransform.h"
#include "platform/canvas/Selectable.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "scenario/lists/AdvPlayManager.h"
#include "scenario/lists/AdvStagePlayer.h"
#include "scenario/lists/IndividualScenarioMenuManager.h"
#include "scenario/lists/MemoryMenu.h"
#include "scenario/lists/ScenarioManager.h"
#include "scenario/lists/StoryScreens.h"
#include "scenario/talk/AdvTalkBoxLayout.h"
#include "scenario/talk/HomeTalkModel.h"
#include "shop/BackGroundManager.h"
#include "shop/CharaChange.h"
#include "shop/CharaSelectDialog.h"
#include "shop/MemoryCharaSelector.h"
#include "shop/ScenarioShelf.h"
#include "shop/ShopScreens.h"
#include "title_home/home/BadgeController.h"
#include "title_home/home/HomeMenuManager.h"
#include "title_home/home/HomeSceneInitializer.h"
#include "title_home/home/HomeWeatherIcon.h"
#include "title_home/firstrun/FirstRunScreens.h"
#include "title_home/help/HelpScreens.h"
#include "title_home/home/HomeScreenParts.h"
#include "title_home/home/HomeScreens.h"
#include "title_home/home/Home_Tutorial.h"
#include "title_home/notice/NoticeScreens.h"
#include "title_home/options/OptionScreens.h"
#include "title_home/profile/ProfileScreens.h"
#include "title_home/profile/ProfileTabShare.h"
#include "title_home/share/HomeShareButton.h"
#include "title_home/share/ShareScreens.h"
#include "ui/kit/HomeKit.h"
#include "ui/kit/SceneKit.h"
#include "ui/menu/UIMenuButton.h"
#include "ui/scene/SceneTransition.h"

namespace nk {
namespace {

using kit::Picture;

constexpr Picture kBathButtonPicture{"Sprite/Home/button_bath", {}};
constexpr Picture kAlarmButtonPicture{"Sprite/Home/button_alarm", {}};
constexpr Picture kShopButtonPicture{"Sprite/Home/button_shop", {}};
constexpr Picture kMemoryButtonPicture{"Sprite/Home/button_memory", {}};
constexpr Picture kMissionButtonPicture{"Sprite/Home/button_mission", {}};
constexpr Picture kSelectorButtonPicture{"Sprite/Home/button_partner", {}};
constexpr Picture kShareButtonPicture{"Sprite/Home/button_share", {}};
constexpr Picture kCameraButtonPicture{"Sprite/Home/button_camera", {}};
constexpr Picture kAlarmIconPicture{"Sprite/Home/alarm_icon", {}};
constexpr Picture kCallButtonPicture{"Sprite/Home/button_call", {}};

// The background pictures of the shop's background items by category (the category number
// minus 1): the three baths of the shop, the home's own room, each companion's veranda at
// dusk (11 to 15); numbers no item uses have none.
constexpr std::array<const char*, 15> kBackgroundPictures = {
    "Sprite/Shop/room_01", "Sprite/Shop/room_02", "Sprite/Shop/room_03", "Sprite/Home/home_back",
    nullptr,               nullptr,               nullptr,               nullptr,
    nullptr,               nullptr,               "Sprite/Shop/room_11", "Sprite/Shop/room_12",
    "Sprite/Shop/room_13", "Sprite/Shop/room_14", "Sprite/Shop/room_15"};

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

// The feature screens over the home menu, each offered by its feature, in the order they
// stack.
constexpr HomeScreenBuilder kHomeScreens[] = {
    AddProfileScreen, AddNoticeScreen,     AddOptionScreen, AddSettingsScreen,
    AddSupportScreen, AddLinksScreen,      AddBuyHistoryScreen, AddHelpScreen,
    AddShopScreen,
    AddMissionScreen,
    AddStepsScreen,
    AddBathScreens,
    AddBathPlanScreens,
    AddCalendarScreen,
    AddTodoScreen,
    AddWeatherScreen,
    AddFortuneScreens,
};

// The share dialog's capture as the home talk asks for it: taps on the model wait while the
// screen is being captured.
class ShareCapture final : public ScreenCapturePort {
 public:
  Ref<SocialPostDialog> dialog;
  bool IsCapImage() const override { return dialog && dialog->IsCapImage(); }
};

void LeadsTo(GameObject& button, const char* menu) {
  auto& link = button.AddComponent<UIMenuButton>();
  link.menu = menu;
}

}  // namespace

// The home scene: the companion on the home screen with the feature buttons, the weather
// button, the selector, the mission programme, the banners, the side drawers and the status
// header; the talk box over it; the home tutorial's layer over everything but the talk box
// and the dialogs.
void BuildHomeScene(Scene& scene) {
  Engine& engine = scene.engine();
  kit::CreateInitializer<HomeSceneInitializer>(scene);
  RectTransform& canvas = kit::CreateScreen(scene, kit::kHomeBackdropPicture);
  MenuManager& menus = kit::CreateMenuManager(scene, canvas, "HomeMenu");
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

  auto& home = kit::AddMenu<HomeMenuManager>(menus, canvas, "HomeMenu");
  // The home's music decodes on a worker while the old scene fades; the home starts it.
  if (SoundManager* sound = SoundManager::InScene(engine))
    sound->StartTask(sound->DecodeAhead(SoundType::BGM, {HomeMenuManager::kMusic}), "home music ahead");
  RectTransform& panel = kit::AddScreenPanel(home, "HomePanel");
  RectTransform& bottom = kit::AddSlidingPanel(home, "HomeButtons", {0, -820}, {1080, 240},
                                                    SlideOutDirection::Left);
  std::array<Button*, kFeatures.size()> features{};
  for (std::size_t i = 0; i < kFeatures.size(); ++i) {
    const Feature& f = kFeatures[i];
    features[i] = &AddFeatureButton(bottom, f.name, f.label, f.picture, {-390 + 260 * static_cast<float>(i), 20}, 170);
    LeadsTo(features[i]->gameObject(), f.menu);
  }
  kit::AddBannerStrip(panel, "Home", {0, -572});

  HomeWeatherIcon& weather = AddWeatherButton(panel);
  if (GameObject* icon = weather.gameObject().Find("WeatherIcon")) weather.weatherIcon = &icon->AddComponent<WeatherIcon>();
  Button& mission = AddFeatureButton(panel, "MissionButton", "ミッション", kMissionButtonPicture, {420, 400}, 150);
  LeadsTo(mission.gameObject(), "MenuProposal");
  Button& partner = AddFeatureButton(panel, "PartnerButton", "パートナー", kSelectorButtonPicture, {-420, 400}, 150);
  // The camera screen is a scene of its own.
  Button& cameraButton = AddFeatureButton(panel, "CameraButton", "カメラ", kCameraButtonPicture, {-420, -150}, 150);
  cameraButton.onClick.AddListener(WhileAlive(&cameraButton, [&engine] { ChangeScene(engine, SceneId::Camera); }));
  Image& alarmIcon = kit::AddPicture(panel, "AlarmIcon", kAlarmIconPicture, {-440, 610}, {96, 96});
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

  kit::Drawers drawers = kit::AddDrawers(*RectTransform::Find(home.gameObject()), &controls, tools, items);
  for (std::size_t i = 0; i < kTools.size(); ++i) LeadsTo(drawers.leftItems[i]->gameObject(), kTools[i].menu);
  for (std::size_t i = 0; i < kMenuItems.size(); ++i) LeadsTo(drawers.rightItems[i]->gameObject(), kMenuItems[i].menu);

  SetHeaderState& header = kit::AddStatusHeader(canvas);
  kit::AddNavigationBar(canvas);

  // The talk box speaks on the home model, over the screens and under the dialogs.
  RectTransform& talkCanvas = kit::CreateCanvas(scene, "TalkCanvas", 50);
  AdvTalkManager& talk = AdvTalkBoxLayout::Create(talkCanvas, std::make_unique<HomeTalkModel>(engine));

  // The home's parts that the screens share.
  GameObject& parts = scene.CreateObject("HomeParts");
  auto& communication = parts.AddChild("CharaCommunication").AddComponent<CharaCommunication>();
  auto& levelUpPanel = parts.AddChild("EffTrustLevelUpAnim").AddComponent<EffTrustLevelUpAnim>();
  auto& levelUp = parts.AddChild("LevelUpDisplay").AddComponent<LevelUpDisplay>();
  auto& selector = parts.AddChild("CharaChange").AddComponent<CharaChange>();
  auto& backgrounds = parts.AddChild("BackGroundManager").AddComponent<BackGroundManager>();
  auto& ar = parts.AddChild("ARMode").AddComponent<ARMode>();
  auto& alarms = parts.AddChild("AlarmManager").AddComponent<AlarmManager>();
  alarms.scene = AlarmScene::Home;
  auto& leaving = parts.AddChild("LeavingController").AddComponent<LeavingController>();
  auto& badges = parts.AddChild("BadgeController").AddComponent<BadgeController>();
  auto& stories = parts.AddChild("ScenarioManager").AddComponent<ScenarioManager>();
  auto& storyPlayer = parts.AddChild("AdvPlayManager").AddComponent<AdvPlayManager>();
  auto& memorySelector = parts.AddChild("MemoryCharaSelector").AddComponent<MemoryCharaSelector>();

  for (const char* path : kBackgroundPictures) backgrounds.bgPicture.emplace_back(path ? path : "");
  ar.cameraView = {&cameraView.gameObject(), nullptr};

  header.charaChange = &selector;
  header.levelUpDisplay = &levelUp;
  header.EFFTrustAnim = &levelUpPanel;
  levelUpPanel.charaCommunication = &communication;
  levelUpPanel.levelUpDisplay = &levelUp;
  levelUp.setHeaderState = &header;
  levelUp.charaChange = &selector;
  levelUp.charaCommunication = &communication;
  levelUp.scenarioManager = &stories;
  storyPlayer.headerState = &header;
  storyPlayer.levelUpDisplay = &levelUp;
  storyPlayer.charaChange = &selector;
  memorySelector.charaChange = &selector;
  // The level-up panel over the screens and the talk box, under the dialogs.
  AddLevelUpPanel(kit::CreateCanvas(scene, "LevelUpCanvas", 60), levelUpPanel);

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
  selector.storyShelf = &parts.AddChild("ScenarioShelf").AddComponent<ScenarioShelf>();

  leaving.menuDrags = {&drawers.left, &drawers.right};
  // The idle talk: the call button that rings after a while without a touch, the call's
  // window, and the leaving voice.
  // The caption is the button's child, so that it shows and hides with the ringing button.
  Button& call = kit::AddIconButton(panel, "CallButton", kCallButtonPicture, {420, -190}, {150, 150});
  kit::AddText(*RectTransform::Find(call.gameObject()), "CallButtonLabel", "着信", {0, -103}, kit::type::kSmall, 240,
               TextAnchor::MiddleCenter, kit::kInk)
      .gameObject()
      .AddComponent<Outline>()
      .SetEffectColor(kit::kWhite);
  auto& incoming = call.gameObject().AddComponent<IncomingController>();
  RectTransform& callWindow = kit::AddFramedPanel(panel, "CallWindow", {0, 640}, {520, 110});
  kit::AddText(callWindow, "CallWindowText", "通話中…", {0, 0}, kit::type::kLabel, 480, TextAnchor::MiddleCenter,
               kit::kInk);
  callWindow.gameObject().SetActive(false);
  incoming.callWindow = &callWindow.gameObject();
  incoming.leavingController = &leaving;
  incoming.talkManager = &talk;
  incoming.communication = &communication;
  call.onClick.AddListener(WhileAlive(&incoming, [&incoming] { incoming.Response(); }));
  leaving.incoming = &incoming;
  leaving.callButton = &call.gameObject();
  leaving.charaCommunication = &communication;
  auto& leavingVoice = parts.AddChild("LeavingVoiceController").AddComponent<LeavingVoiceController>();
  leavingVoice.talkManager = &talk;
  leavingVoice.leavingController = &leaving;
  leavingVoice.communication = &communication;

  badges.memoryBadge = &kit::AddBadge(*RectTransform::Find(features[3]->gameObject()), {66, 66});
  badges.shopBadge = &kit::AddBadge(*RectTransform::Find(features[2]->gameObject()), {66, 66});
  badges.infoBadge = &kit::AddBadge(*RectTransform::Find(drawers.rightItems[0]->gameObject()), {250, 40});
  badges.menuBadge = &kit::AddBadge(*RectTransform::Find(*scene.Find("RightDrawerHandle", Inactive::Include)), {-30, 90});
  badges.programBadge = {&kit::AddBadge(*RectTransform::Find(mission.gameObject()), {56, 56}),
                         &kit::AddBadge(*RectTransform::Find(drawers.leftItems[5]->gameObject()), {250, 40})};
  BadgeController* seen = &badges;
  features[2]->onClick.AddListener(WhileAlive(seen, [seen] { seen->PushShop(); }));
  features[3]->onClick.AddListener(WhileAlive(seen, [seen] { seen->PushMemory(); }));
  drawers.rightItems[0]->onClick.AddListener(WhileAlive(seen, [seen] { seen->PushInfo(); }));
  mission.onClick.AddListener(WhileAlive(seen, [seen] { seen->PushProgram(); }));
  drawers.leftItems[5]->onClick.AddListener(WhileAlive(seen, [seen] { seen->PushProgram(); }));
  partner.onClick.AddListener(WhileAlive(&selector, [&selector] { selector.OpenSelectDialog(CharaSelectDialog::kDefaultHeader); }));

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

  UIDialogManager& dialogs = kit::CreateDialogManager(scene);
  kit::AddGenericDialogs(dialogs);
  AddCharaSelectDialog(dialogs, selector);
  AddBathDialogs(dialogs);
  AddShopReleaseDialog(dialogs, levelUp, header);
  AddStoryDialogs(dialogs, &communication, &header);
  AddAlarmDialogs(dialogs, {&model, &talk, talkCanvas.gameObject().GetComponent<Canvas>(), &selector});
  MenuHelpDialog& help = AddMenuHelpDialog(dialogs);
  help.playTalk = WhileAlive(&talk, [&talk](std::string text, std::function<void()> end) {
    talk.Func_Colutin(std::move(text), std::move(end));
  });
  help.modelController = &model;
  auto& capture = parts.AddChild("ShareCapture").AddComponent<ShareCapture>();
  capture.dialog = &AddSocialPostDialog(dialogs);
  homeShare.m_socialPostDialog = capture.dialog;
  // Left out of the picture: the banners and the drawers' handles, which stay on the screen.
  for (const char* name : {"BannerView", "LeftDrawerHandle", "RightDrawerHandle"})
    if (GameObject* object = scene.Find(name, Inactive::Include)) capture.dialog->m_hiddenObj.push_back(object);
  communication.socialPostDialog = &capture;
  AddReviewPostDialog(dialogs);
  AddBirthdaySettingDialogs(dialogs);

  // The feature screens the drawers lead to, over the home menu and under the header, the
  // title bar and the tutorial's layer.
  const HomeScreenParts screens{menus, canvas, dialogs, header, &model, &alarms, &selector, capture.dialog.get()};
  // The stories fade through black over the screens and the header, under the stage, which
  // plays over everything but the dialogs.
  storyPlayer.makePlayer = AdvStagePlayer::On(kit::CreateCanvas(scene, "AdvCanvas", 80));
  MemoryMenu& memory = AddMemoryScreen(menus, canvas, kit::CreateCanvas(scene, "AdvFadeCanvas", 70), &model, &talk,
                                       &memorySelector);
  selector.onMemoryChoice = WhileAlive(memory._individualScenarioMenuManager.get(),
                                       [list = memory._individualScenarioMenuManager.get()](int id) {
                                         list->OpenScenarioList(id);
                                       });
  for (HomeScreenBuilder add : kHomeScreens) add(screens);
  AddAlarmScreens({menus, canvas, dialogs, &model, &talk, &alarms});
  AddSleepScreens({menus, canvas, header, &model, &talk});
  // The selector tells the profile's card of a new favourite.
  selector._profileTabShare = scene.FindObjectOfType<ProfileTabShare>(Inactive::Include);
  for (const char* top : {"StatusHeaderRoot", "NavigationBarRoot", "HomeTutorial"})
    if (GameObject* layer = scene.Find(top, Inactive::Include)) layer->SetAsLastSibling();
}

}  // namespace nk
