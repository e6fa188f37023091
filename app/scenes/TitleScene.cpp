#include "app/scenes/TitleScene.h"

#include "alarm_sleep/AlarmManager.h"
#include "app/App.h"
#include "app/scenes/SceneBuilders.h"
#include "app/scenes/ProfileDialogs.h"
#include "app/scenes/SceneKit.h"
#include "foundation/assets/AssetDownloader.h"
#include "platform/canvas/EventTrigger.h"
#include "title_home/title/TitleInfo.h"
#include "title_home/title/TitleInitializer.h"
#include "title_home/title/TitleLogo.h"
#include "title_home/title/TitleMain.h"
#include "title_home/title/TitleMenuDialog.h"
#include "title_home/title/TitleText.h"
#include "ui/widgets/FadeImage.h"

namespace nk {
namespace {

constexpr scenekit::Picture kLogoBackPicture{"Sprite/Title/logo_back", {}};
constexpr scenekit::Picture kStudioLogoPicture{"Sprite/Title/logo_studio", {}};
constexpr scenekit::Picture kCommitteeLogoPicture{"Sprite/Title/logo_committee", {}};
constexpr scenekit::Picture kTitleLogoPicture{"Sprite/Title/title_logo", {}};
constexpr scenekit::Picture kMenuButtonPicture{"Sprite/Title/menu_button", {}};
constexpr Color kPaper{1, 0.992f, 0.973f, 1};

// The logos one after the other over warm paper; the fader starts covering them.
void BuildLogoScreen(MenuManager& menus, RectTransform& canvas) {
  scenekit::AddBackground(canvas, "LogoBackground", kLogoBackPicture);
  TitleLogo& logo = scenekit::AddMenu<TitleLogo>(menus, canvas, std::string(TitleLogo::kMenuName));
  logo.background = "LogoBackground";
  RectTransform& panel = scenekit::AddSlidingPanel(logo, "Panel", {0, 0}, {1080, 1920});
  for (const auto& [name, picture] : {std::pair{"StudioLogo", kStudioLogoPicture},
                                      std::pair{"CommitteeLogo", kCommitteeLogoPicture}}) {
    Image& image = scenekit::AddPicture(panel, name, picture, {0, 60}, {840, 560});
    image.raycastTarget = false;
    image.gameObject().SetActive(false);
    logo.images.push_back(&image.gameObject());
  }
  // A finger anywhere on the screen ends a logo's wait.
  RectTransform& touch = RectTransform::CreateChild(panel.gameObject(), "LogoTouch");
  touch.StretchToParent();
  touch.gameObject().AddComponent<Image>().SetColor(Color::Clear());
  auto& trigger = touch.gameObject().AddComponent<EventTrigger>();
  trigger.onPointerDown.AddListener(WhileAlive(&logo, [&logo] { logo.SetPointerDown(true); }));
  trigger.onPointerUp.AddListener(WhileAlive(&logo, [&logo] { logo.SetPointerDown(false); }));

  RectTransform& cover = RectTransform::CreateChild(panel.gameObject(), "LogoFader");
  cover.StretchToParent();
  Image& coverImage = cover.gameObject().AddComponent<Image>();
  coverImage.SetColor(kPaper);
  coverImage.raycastTarget = false;
  auto& fader = cover.gameObject().AddComponent<FadeImage>();
  fader.targetImage = &coverImage;
  fader.fadeColor = kPaper;
  logo.fader = &fader;
}

// The title: the evening sky, the app's name, "tap to start" and the small print; a tap
// anywhere but the menu button starts the sequence.
void BuildTitleScreen(MenuManager& menus, RectTransform& canvas) {
  TitleMain& title = scenekit::AddMenu<TitleMain>(menus, canvas, std::string(TitleMain::kMenuName));
  title.gameObject().AddComponent<AssetDownloader>();
  RectTransform& panel = scenekit::AddSlidingPanel(title, "Panel", {0, 0}, {1080, 1920});

  RectTransform& tap = RectTransform::CreateChild(panel.gameObject(), "TitleTapArea");
  tap.StretchToParent();
  Image& tapImage = tap.gameObject().AddComponent<Image>();
  tapImage.SetColor(Color::Clear());
  Button& tapButton = tap.gameObject().AddComponent<Button>();
  tapButton.targetGraphic = &tapImage;
  tapButton.onClick.AddListener(WhileAlive(&title, [&title] { title.OnTapTitle(); }));

  scenekit::AddPicture(panel, "TitleLogoImage", kTitleLogoPicture, {0, 520}, {900, 520}).raycastTarget = false;

  RectTransform& texts = RectTransform::CreateChild(panel.gameObject(), "TitleText");
  auto& titleText = texts.gameObject().AddComponent<TitleText>();
  Text& start = scenekit::AddCaption(texts, "タップしてはじめる", {0, -330});
  start.SetFontSize(60);
  start.gameObject().SetActive(false);
  titleText.UIList.push_back(&start.gameObject());

  auto& info = panel.gameObject().AddComponent<TitleInfo>();
  Text& version = scenekit::AddLabel(panel, "AppVer", "", {-300, -900}, 34, 420);
  version.SetAlignment(TextAnchor::MiddleLeft);
  Text& id = scenekit::AddLabel(panel, "UserID", "", {300, -900}, 34, 420);
  id.SetAlignment(TextAnchor::MiddleRight);
  for (Text* small : {&version, &id}) {
    small->SetColor(Color(1, 1, 1, 0.92f));
    small->raycastTarget = false;
  }
  info.AppVer = &version;
  info.UserID = &id;

  Button& menuButton = scenekit::AddIconButton(panel, "TitleMenuButton", kMenuButtonPicture, {430, 850}, {150, 150});
  auto& opener = menuButton.gameObject().AddComponent<TitleMenuButton>();
  menuButton.onClick.AddListener(WhileAlive(&opener, [&opener] { opener.OnTitleMenuDialog(); }));
}

}  // namespace

// The first scene: it also holds the services that outlive every scene change.
void BuildTitleScene(App& /*app*/, Scene& scene) {
  scenekit::CreateSceneServices(scene);
  scenekit::CreateInitializer<TitleInitializer>(scene);
  RectTransform& canvas = scenekit::CreateScreen(scene, scenekit::kTitleBackdropPicture);
  MenuManager& menus = scenekit::CreateMenuManager(scene, canvas, std::string(TitleLogo::kMenuName));
  BuildLogoScreen(menus, canvas);
  BuildTitleScreen(menus, canvas);
  UIDialogManager& dialogs = scenekit::CreateDialogManager(scene);
  scenekit::AddGenericDialogs(dialogs);
  scenekit::AddCacheClearDialog(dialogs);
  AddTitleDialogs(dialogs);
  AddFirstRunDialogs(dialogs);
  // The alarm manager's focus hook schedules the event notifications as the app leaves.
  scene.CreateObject("AlarmManager").AddComponent<AlarmManager>();
}

}  // namespace nk
