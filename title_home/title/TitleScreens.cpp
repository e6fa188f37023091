#include "title_home/title/TitleScreens.h"

#include "foundation/assets/AssetDownloader.h"
#include "platform/canvas/EventTrigger.h"
#include "title_home/title/TitleInfo.h"
#include "title_home/title/TitleLogo.h"
#include "title_home/title/TitleMain.h"
#include "title_home/title/TitleMenuDialog.h"
#include "title_home/title/TitleText.h"
#include "ui/kit/SceneKit.h"
#include "ui/widgets/FadeImage.h"

namespace nk {

using namespace kit;

namespace {

constexpr Picture kLogoBackPicture{"Sprite/Title/logo_back", {}};
constexpr Picture kStudioLogoPicture{"Sprite/Title/logo_studio", {}};
constexpr Picture kCommitteeLogoPicture{"Sprite/Title/logo_committee", {}};
constexpr Picture kTitleLogoPicture{"Sprite/Title/title_logo", {}};
constexpr Picture kTaglinePillPicture{"Sprite/Title/tagline_pill", {46, 46, 46, 46}};
constexpr Picture kMenuButtonPicture{"Sprite/Title/menu_button", {}};
constexpr Color kPaper{1, 0.992f, 0.973f, 1};

}  // namespace

// The logos one after the other over warm paper; the fader starts covering them.
void AddLogoScreen(MenuManager& menus, RectTransform& canvas) {
  AddBackground(canvas, "LogoBackground", kLogoBackPicture);
  TitleLogo& logo = AddMenu<TitleLogo>(menus, canvas, std::string(TitleLogo::kMenuName));
  logo.background = "LogoBackground";
  RectTransform& panel = AddScreenPanel(logo);
  for (const auto& [name, picture] : {std::pair{"StudioLogo", kStudioLogoPicture},
                                      std::pair{"CommitteeLogo", kCommitteeLogoPicture}}) {
    Image& image = AddPicture(panel, name, picture, {0, 60}, {840, 560});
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
void AddTitleScreen(MenuManager& menus, RectTransform& canvas) {
  TitleMain& title = AddMenu<TitleMain>(menus, canvas, std::string(TitleMain::kMenuName));
  title.gameObject().AddComponent<AssetDownloader>();
  RectTransform& panel = AddScreenPanel(title);

  RectTransform& tap = RectTransform::CreateChild(panel.gameObject(), "TitleTapArea");
  tap.StretchToParent();
  Image& tapImage = tap.gameObject().AddComponent<Image>();
  tapImage.SetColor(Color::Clear());
  Button& tapButton = tap.gameObject().AddComponent<Button>();
  tapButton.targetGraphic = &tapImage;
  tapButton.onClick.AddListener(WhileAlive(&title, [&title] { title.OnTapTitle(); }));

  AddPicture(panel, "TitleLogoImage", kTitleLogoPicture, {0, 520}, {900, 520}).raycastTarget = false;
  // The promise under the name, on a pill that stretches to hold it.
  Image& pill = AddPicture(panel, "TitleTagline", kTaglinePillPicture, {0, 362}, {640, 96});
  pill.raycastTarget = false;
  Text& tagline = AddLabel(pill.rectTransform(), "Tagline", "おふろの時間を、いっしょに。", {0, 3}, type::kNote, 560);
  tagline.SetColor(kInk);
  // Ringed in white as the title's caption is, so it reads over whatever shows through.
  Ring(tagline, Color(1, 1, 1, 0.85f), 2);
  tagline.raycastTarget = false;

  RectTransform& texts = RectTransform::CreateChild(panel.gameObject(), "TitleText");
  auto& titleText = texts.gameObject().AddComponent<TitleText>();
  Text& start = AddCaption(texts, "タップしてはじめる", {0, -330});
  start.SetFontSize(type::kLarge);
  start.gameObject().SetActive(false);
  titleText.UIList.push_back(&start.gameObject());

  auto& info = panel.gameObject().AddComponent<TitleInfo>();
  Text& version = AddLabel(panel, "AppVer", "", {-300, -900}, type::kSmall, 420);
  version.SetAlignment(TextAnchor::MiddleLeft);
  Text& id = AddLabel(panel, "UserID", "", {300, -900}, type::kSmall, 420);
  id.SetAlignment(TextAnchor::MiddleRight);
  for (Text* small : {&version, &id}) {
    // Over the warm floor, white type needs its ring to be read.
    small->SetColor(kWhite);
    Ring(*small, kInk, 2);
    small->raycastTarget = false;
  }
  info.AppVer = &version;
  info.UserID = &id;

  Button& menuButton = AddIconButton(panel, "TitleMenuButton", kMenuButtonPicture, {430, 850}, {150, 150});
  auto& opener = menuButton.gameObject().AddComponent<TitleMenuButton>();
  menuButton.onClick.AddListener(WhileAlive(&opener, [&opener] { opener.OnTitleMenuDialog(); }));
}

}  // namespace nk
