/*
 * Builds the help menu and the help dialog as object trees in code and hands the parts to the
 * components that run them. Rows, detail buttons and pages exist here only as inactive templates;
 * HeplScroll and MenuHelpDialog clone theirs when opened. The topics are plain data in HelpTopics,
 * which AddHelpMenu copies into the list, so a new topic or detail needs no change to the layout.
 */
#include "title_home/help/HelpScreens.h"

#include "foundation/master/Localize.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/RectMask2D.h"
#include "title_home/help/HeplScroll.h"
#include "ui/kit/SceneKit.h"

namespace nk {

using namespace kit;

namespace {

constexpr Picture kPageArrowLeftPicture{"Sprite/Banner/arrow_left", {}};
constexpr Picture kPageArrowRightPicture{"Sprite/Banner/arrow_right", {}};

constexpr float kRowWidth = 940;
constexpr float kRowHeight = 128;
constexpr float kDetailWidth = 860;
constexpr Color kRowColour{1, 0.97f, 0.93f, 1};
constexpr Color kDetailColour{0.9f, 0.95f, 1, 1};

}  // namespace

// The vector is built at the first call and kept until the program ends, so the reference stays
// valid. Moving a topic here moves its row, as HeplScroll::Init walks the list from front to back.
const std::vector<HelpItemData>& HelpTopics() {
  static const std::vector<HelpItemData> topics = {
      {"help_topic_start", {{"help_about"}, {"help_account"}}},
      {"help_topic_bath", {{"help_bath"}, {"help_bath_plan"}, {"help_bath_record"}}},
      {"help_topic_night", {{"help_alarm"}, {"help_sleep"}}},
      {"help_topic_life", {{"help_weather"}, {"help_pedometer"}, {"help_divination"}, {"help_todo"}}},
      {"help_topic_reward", {{"help_mission"}, {"help_shop"}, {"help_intimacy"}}},
      {"help_topic_other", {{"help_profile"}, {"help_share"}, {"help_notification"}}},
  };
  return topics;
}

HelpMenuManager& AddHelpMenu(MenuManager& manager, RectTransform& canvas) {
  auto& menu = AddMenu<HelpMenuManager>(manager, canvas, "HelpMenu");
  RectTransform& panel = AddSlidingPanel(menu, "Panel", {0, -110}, {1000, 1460});
  Image& back = panel.gameObject().AddComponent<Image>();
  back.SetColor(kDialogColour);
  SetPicture(back, kPanelPicture);

  const ScrollList help = AddScrollView(panel, "HelpList");
  RectTransform& view = help.viewport;
  view.sizeDelta = {kRowWidth, 1340};
  view.gameObject().AddComponent<Image>().SetColor(Color::Clear());
  help.scroll.movementType = MovementType::Clamped;

  // The row template, kept hidden beside the content: a title that folds it, and the
  // template of its detail buttons.
  RectTransform& row = RectTransform::CreateChild(view.gameObject(), "HelpItem");
  row.sizeDelta = {kRowWidth, kRowHeight};
  // The original is never shown: HeplScroll::Init activates the clones it makes, not this object.
  row.gameObject().SetActive(false);
  Image& rowBack = row.gameObject().AddComponent<Image>();
  rowBack.SetColor(kRowColour);
  SetPicture(rowBack, kPanelPicture);
  auto& item = row.gameObject().AddComponent<HelpItem>();
  RectTransform& title = RectTransform::CreateChild(row.gameObject(), "HelpItemTitle");
  // Anchor and pivot both sit at the top centre, so the title keeps its place at the row's upper
  // edge while the row grows downwards to show its details.
  title.anchorMin = title.anchorMax = {0.5f, 1};
  title.pivot = {0.5f, 1};
  title.sizeDelta = {kRowWidth, kRowHeight};
  Image& titleHit = title.gameObject().AddComponent<Image>();
  // The button needs a graphic to take taps but none to be seen, hence the transparent image; the
  // label on it ignores taps so that they land here.
  titleHit.SetColor(Color::Clear());
  item.mainButton = &title.gameObject().AddComponent<Button>();
  Text& titleText = AddLabel(title, "Text", "", {0, 0}, type::kTitle, kRowWidth - 2 * kTextMargin);
  titleText.SetColor(kTextColour);
  titleText.raycastTarget = false;
  item.mainText = &titleText.gameObject();

  // A page's button is shorter than its slot, so the last one ends inside the open row's
  // frame, which is as tall as the slots.
  RectTransform& detail = RectTransform::CreateChild(row.gameObject(), "HelpDetail");
  detail.sizeDelta = {kDetailWidth, kRowHeight - 24};
  detail.gameObject().SetActive(false);
  Image& detailBack = detail.gameObject().AddComponent<Image>();
  detailBack.SetColor(kDetailColour);
  SetPicture(detailBack, kButtonPicture);
  detail.gameObject().AddComponent<Button>();
  Text& detailText = AddLabel(detail, "Text", "", {0, 0}, type::kBody, kDetailWidth - 2 * kTextMargin);
  detailText.SetColor(kTextColour);
  detailText.raycastTarget = false;
  // buttonPre, mainText and mainButton point into the template. HelpItem::RemapReferences turns
  // them to the copy's own parts; a further reference of this kind has to be added there too, or a
  // clone would keep pointing at the template.
  item.buttonPre = &detail.gameObject();

  auto& list = view.gameObject().AddComponent<HeplScroll>();
  list.Content = &help.content;
  list.itemPref = &row.gameObject();
  list.datas = HelpTopics();
  // Replaces the component's default of 24. Init passes the same value on to the rows, so the gaps
  // inside an open row match those between rows.
  list.spacing = 20;
  menu.heplScroll = &list;
  return menu;
}

void AddHelpScreen(const HomeScreenParts& home) { AddHelpMenu(home.menus, home.screen); }

MenuHelpDialog& AddMenuHelpDialog(UIDialogManager& dialogs) {
  auto& help = AddDialog<MenuHelpDialog>(dialogs, std::string(MenuHelpDialog::kDialogName), {960, 1640});
  RectTransform& frame = *help.gameObject().GetComponent<RectTransform>();
  Text& title = AddDialogText(help, "Title", "", {0, 724}, {kDialogTextWidth, 90}, type::kTitle);
  help.title_localize = &title.gameObject().AddComponent<Localize>();

  RectTransform& window = RectTransform::CreateChild(frame.gameObject(), "Pages");
  window.anchoredPosition = {0, 36};
  window.sizeDelta = kHelpPageSize;
  // Clips the strip to one page. With pages 840 wide, page 1 stands 840 to the right of page 0 and
  // stays out of sight until the strip moves to -840.
  window.gameObject().AddComponent<RectMask2D>();
  RectTransform& strip = RectTransform::CreateChild(window.gameObject(), "PageStrip");
  // As wide as one page, not as all of them: MenuHelpDialog takes the page width from this
  // rectangle.
  strip.sizeDelta = kHelpPageSize;
  help.spawnParent = &strip;
  RectTransform& page = RectTransform::CreateChild(window.gameObject(), "Page");
  page.sizeDelta = kHelpPageSize;
  Image& picture = page.gameObject().AddComponent<Image>();
  picture.preserveAspect = true;
  picture.raycastTarget = false;
  page.gameObject().SetActive(false);
  help.spawnImage = &page.gameObject();

  help.pageText = &AddDialogText(help, "PageNumber", "1/1", {0, -604}, {240, 60}, type::kNote);
  Button& left = AddIconButton(frame, "MenuHelpDialogLeft", kPageArrowLeftPicture, {-330, -706}, {120, 120});
  left.onClick.AddListener(WhileAlive(&help, [&help] { help.OnClickLeft(); }));
  Button& right = AddIconButton(frame, "MenuHelpDialogRight", kPageArrowRightPicture, {330, -706}, {120, 120});
  right.onClick.AddListener(WhileAlive(&help, [&help] { help.OnClickRight(); }));
  help.left_button = &left;
  help.right_button = &right;
  help.close_button = &AddDialogButton(help, "MenuHelpDialogClose", "とじる", {0, -706}, [&help] { help.OnClickCancel(); });
  return help;
}

}  // namespace nk
