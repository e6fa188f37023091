/*
 * Holds the table of help topics and builds the menu that lists them. The menu's panel carries a
 * scroll view, and beside its content sits a hidden row template that itself contains a hidden
 * detail button template. HelpItem points to the parts inside a row, HeplScroll receives the row
 * template and the topics, and the menu keeps a pointer to that list.
 */
#include "app/scenes/FeatureMenus.h"

#include "platform/canvas/Image.h"
#include "title_home/help/HeplScroll.h"

namespace nk::scenekit {
namespace {

constexpr float kRowWidth = 940;
constexpr float kRowHeight = 128;
constexpr float kDetailWidth = 860;
constexpr Color kRowColour{1, 0.97f, 0.93f, 1};
constexpr Color kDetailColour{0.9f, 0.95f, 1, 1};

}  // namespace

// The table is built once, on the first call, and lives until the program ends, so callers may
// keep the reference. Each entry is a topic key followed by the keys of its pages.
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
  // The image is invisible but gives the view a surface for touches, also in the gaps between
  // rows.
  view.gameObject().AddComponent<Image>().SetColor(Color::Clear());
  help.scroll.movementType = MovementType::Clamped;

  // The row template, kept hidden beside the content: a title that folds it, and the
  // template of its detail buttons.
  RectTransform& row = RectTransform::CreateChild(view.gameObject(), "HelpItem");
  row.sizeDelta = {kRowWidth, kRowHeight};
  row.gameObject().SetActive(false);
  Image& rowBack = row.gameObject().AddComponent<Image>();
  rowBack.SetColor(kRowColour);
  SetPicture(rowBack, kPanelPicture);
  auto& item = row.gameObject().AddComponent<HelpItem>();
  RectTransform& title = RectTransform::CreateChild(row.gameObject(), "HelpItemTitle");
  // Anchor and pivot both sit at the top centre, so the title keeps to the row's top 128 units if
  // the row grows taller.
  title.anchorMin = title.anchorMax = {0.5f, 1};
  title.pivot = {0.5f, 1};
  title.sizeDelta = {kRowWidth, kRowHeight};
  Image& titleHit = title.gameObject().AddComponent<Image>();
  titleHit.SetColor(Color::Clear());
  item.mainButton = &title.gameObject().AddComponent<Button>();
  Text& titleText = AddLabel(title, "Text", "", {0, 0}, 46, kRowWidth - 2 * kTextMargin);
  titleText.SetColor(kTextColour);
  titleText.raycastTarget = false;
  item.mainText = &titleText.gameObject();

  RectTransform& detail = RectTransform::CreateChild(row.gameObject(), "HelpDetail");
  detail.sizeDelta = {kDetailWidth, kRowHeight};
  // The detail template needs its own inactive flag: as a child of the row it would otherwise show
  // as soon as the row is switched on.
  detail.gameObject().SetActive(false);
  Image& detailBack = detail.gameObject().AddComponent<Image>();
  detailBack.SetColor(kDetailColour);
  SetPicture(detailBack, kButtonPicture);
  detail.gameObject().AddComponent<Button>();
  Text& detailText = AddLabel(detail, "Text", "", {0, 0}, 40, kDetailWidth - 2 * kTextMargin);
  detailText.SetColor(kTextColour);
  detailText.raycastTarget = false;
  item.buttonPre = &detail.gameObject();

  auto& list = view.gameObject().AddComponent<HeplScroll>();
  list.Content = &help.content;
  list.itemPref = &row.gameObject();
  list.datas = HelpTopics();
  // With all six topics folded, the rows and gaps take 6 * 128 + 5 * 20 = 868, which fits the
  // 1340-tall view without scrolling.
  list.spacing = 20;
  menu.heplScroll = &list;
  return menu;
}

}  // namespace nk::scenekit
