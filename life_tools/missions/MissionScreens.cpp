/*
 * Builds the missions screen from kit pieces and wires them together: two list pages, a history
 * calendar, the tab buttons that switch between them, a shared claim-all button and the dialogs.
 * AddMissionScreen runs the helpers in order, loading the reward sprites once and handing them to
 * the row templates and to the detail and clear dialogs. The components receive their parts as
 * pointers set here, so a new part has to be both created and assigned. The history page must
 * exist before the calendar dialog, because the dialog hands its row template to the month page.
 */
#include "life_tools/missions/MissionScreens.h"

#include <string>

#include "foundation/assets/ResourceLoader.h"
#include "life_tools/calendar/CalendarItemListControl.h"
#include "life_tools/calendar/CalendarListControl.h"
#include "life_tools/calendar/CalendarScreens.h"
#include "life_tools/missions/MenuCalendarDialog.h"
#include "life_tools/missions/MenuMenuProposal.h"
#include "life_tools/missions/MenuProposalClearDialog.h"
#include "life_tools/missions/MenuProposalDailyTab.h"
#include "life_tools/missions/MenuProposalDetailDialog.h"
#include "life_tools/missions/MenuProposalCalendarManager.h"
#include "life_tools/missions/MenuProposalHistoryTab.h"
#include "life_tools/missions/MenuProposalMissionList.h"
#include "life_tools/missions/MenuProposalScrollView.h"
#include "life_tools/missions/MenuProposalTotalTab.h"
#include "life_tools/missions/SetMenuCalendarDate.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/RectMask2D.h"
#include "ui/header/SetHeaderState.h"
#include "ui/kit/Controls.h"
#include "ui/kit/HomeKit.h"
#include "ui/kit/ListRowKit.h"
#include "ui/kit/SceneKit.h"
#include "ui/list/UIScrollContent.h"
#include "ui/list/UITabGroup.h"

namespace nk {

using namespace kit;

namespace {

constexpr Picture kTabBadgePicture{"Sprite/Notice/tab_badge", {}};
constexpr Picture kClearStampPicture{"Sprite/Mission/clear_stamp", {}};
constexpr Picture kDeadlinePicture{"Sprite/Mission/icon_deadline", {}};
constexpr Picture kDayStampPictures[3] = {
    {"Sprite/Mission/stamp_day_1", {}}, {"Sprite/Mission/stamp_day_3", {}}, {"Sprite/Mission/stamp_day_5", {}}};
// The order matters: the entries line up with the picture numbers 0 to 2 that MonthStampPicture
// answers, from the lowest share of cleared days to the highest.
constexpr Picture kMonthStampPictures[3] = {
    {"Sprite/Mission/stamp_month_1", {}}, {"Sprite/Mission/stamp_month_2", {}}, {"Sprite/Mission/stamp_month_3", {}}};
constexpr Color kTabColour{0.97f, 0.72f, 0.6f, 1};
constexpr Color kGaugeColour{0.98f, 0.62f, 0.42f, 1};
constexpr Color kGreyCover{0.45f, 0.42f, 0.4f, 0.45f};

// Under the title bar, whose lower edge stands at y 598.
constexpr float kTabsY = 518;
// The tab buttons are 110 high around y 518 and so end at 463, which leaves a gap of 11 above the
// pages.
constexpr float kPageTop = 452;
constexpr float kGetAllY = -806;
// The claim-all button is 140 high, so its upper edge stands at -736; the list pages end at -706,
// 30 above it.
constexpr float kPageBottom = kGetAllY + 100;
constexpr float kRowHeight = 210;

// A picture set by the screen, taking no touch.
Image& AddIcon(RectTransform& parent, std::string name, Vec2 at, Vec2 size) {
  RectTransform& rect = RectTransform::CreateChild(parent.gameObject(), std::move(name));
  rect.anchoredPosition = at;
  rect.sizeDelta = size;
  Image& icon = rect.gameObject().AddComponent<Image>();
  icon.raycastTarget = false;
  // The sprite is set later and may have other proportions than this box, so it is fitted inside
  // instead of stretched.
  icon.preserveAspect = true;
  return icon;
}

struct Sprites {
  SpritePtr coin, exp, intimacy, intimacyAll;
};

Sprites LoadSprites(Engine& engine) {
  return {LoadResource<Sprite>(engine, "Sprite/Notice/icon_coin"), LoadResource<Sprite>(engine, "Sprite/Notice/icon_exp"),
          LoadResource<Sprite>(engine, "Sprite/Notice/icon_intimacy"),
          LoadResource<Sprite>(engine, "Sprite/Notice/icon_intimacy_all")};
}

// A row: the title over the progress bar and the deadline, the reward at the right above
// the button the row calls for; claimed, a grey cover with the stamp.
GameObject& AddRowTemplate(ScrollList& list, const Sprites& sprites) {
  const ListRow row = AddListRowTemplate(list, "MenuProposalRow", kRowHeight, {"Title", {-110, 52}, type::kBody, 680},
                                         {"Deadline", {-100, -66}, type::kSmall, 400}, RowTouch::Inert);
  // The recycled list hangs each row from the content's top left: the row spans the content.
  row.rect.anchorMin.x = 0;
  row.rect.anchorMax.x = 1;
  // Between stretched anchors this is what is added to the parent's width, so a leftover fixed
  // width would make the row overhang the content.
  row.rect.sizeDelta.x = 0;
  auto& view = row.rect.gameObject().AddComponent<MenuProposalScrollView>();
  view.missionText = &row.title;
  view.deadlineText = &row.detail;
  // The clock and its caption, shown and hidden together, side by side before the deadline.
  RectTransform& label = AddAnchoredRect(row.rect, "DeadlineLabel", {0.5f, 0.5f}, {0.5f, 0.5f}, {-360, -66}, {144, 48});
  AddPicture(label, "Icon", kDeadlinePicture, {-50, 0}, {44, 44}).raycastTarget = false;
  AddText(label, "Caption", "期限", {21, 0}, type::kFine, 90, TextAnchor::MiddleLeft, kSoftInk);
  view.deadlineTextLabel = &label.gameObject();
  view.progressBar = &AddGauge(row.rect, "Progress", {-110, -8}, {680, 30}, kGaugeColour);
  view.rewardIcon = &AddIcon(row.rect, "RewardIcon", {300, 56}, {76, 76});
  Text& value = AddText(row.rect, "RewardValue", "", {400, 56}, type::kLabel, 130, TextAnchor::MiddleLeft, kRedInk);
  view.rewardValueText = &value;
  Button& complete = AddButton(row.rect, "Complete", "受け取る", {340, -52}, {250, 96});
  complete.gameObject().GetComponent<Image>()->SetColor(kAccentColour);
  view.completeButton = &complete;
  // Has the same place and size as the complete button, so the view has to show just one of the
  // two at a time.
  Button& info = AddButton(row.rect, "Info", "くわしく", {340, -52}, {250, 96});
  // Both labels get smaller type to fit the narrow buttons; a button without a "Text" child keeps
  // its look.
  for (Button* button : {&complete, &info})
    if (GameObject* label = button->gameObject().Find("Text")) label->GetComponent<Text>()->SetFontSize(type::kNote);
  info.gameObject().GetComponent<Image>()->SetColor(kDialogButtonColour);
  view.infoButton = &info;
  // The cover and the stamp are added after the texts and buttons, so they are later siblings and
  // lie over them.
  RectTransform& cover = AddStretchedRect(row.rect, "GrayOut");
  Image& grey = cover.gameObject().AddComponent<Image>();
  grey.SetColor(kGreyCover);
  // The cover spans the whole row; taking touches, it would keep them from whatever lies beneath
  // it.
  grey.raycastTarget = false;
  view.grayOut = &cover.gameObject();
  Image& stamp = AddPicture(row.rect, "Clear", kClearStampPicture, {330, -10}, {230, 150});
  stamp.raycastTarget = false;
  view.clearText = &stamp.gameObject();
  view.coinSprite = sprites.coin;
  view.expSprite = sprites.exp;
  view.intimacySprite = sprites.intimacy;
  return row.rect.gameObject();
}

// Holds references only: the button and the badge belong to the panel's object tree, and this pair
// must not be used after they are destroyed.
struct TabButton {
  Button& button;
  GameObject& badge;
};

TabButton AddTab(RectTransform& panel, std::string name, const std::string& label, float x) {
  // The name is passed on without a move because the badge's name is still built from it below.
  Button& tab = AddButton(panel, name, label, {x, kTabsY}, {330, 110});
  tab.gameObject().GetComponent<Image>()->SetColor(kTabColour);
  Image& badge = AddPicture(*RectTransform::Find(tab.gameObject()), name + "Badge", kTabBadgePicture, {140, 40}, {56, 56});
  badge.raycastTarget = false;
  // The badge starts hidden; the list tab and the menu both get its object, so either can switch
  // it.
  badge.gameObject().SetActive(false);
  return {tab, badge.gameObject()};
}

// A list page: the framed list from the tabs down to the claim-all button.
template <class Tab>
Tab& AddListPage(RectTransform& panel, std::string name, const HomeScreenParts& home, const Sprites& sprites,
                 GameObject& badge) {
  // The list is placed by its centre: from 452 down to -706 that is y -127 with a height of 1158.
  FramedList page = AddFramedList(panel, std::move(name), {0, (kPageTop + kPageBottom) / 2},
                                  {1020, kPageTop - kPageBottom});
  GameObject& rowTemplate = AddRowTemplate(page.list, sprites);
  auto& tab = page.card.gameObject().AddComponent<Tab>();
  auto& scroll = page.list.viewport.gameObject().AddComponent<UIScrollContent>();
  scroll.objectTemplate = &rowTemplate;
  // The step from one row to the next: 210 for the row and 14 for the gap, 224 in all. A change of
  // the row height carries over by itself.
  scroll.viewHeight = kRowHeight + 14;
  // Eight rows at a step of 224 cover 1792, while a page 1158 high touches 7 rows at most, so one
  // is to spare for recycling. Lower rows or a higher page may need a larger count.
  scroll.viewCount = 8;
  tab.scroll = &scroll;
  tab.headerState = &home.header;
  tab.badge = &badge;
  // Set only now because the tab did not exist yet when the row template was built.
  rowTemplate.GetComponent<MenuProposalScrollView>()->tab = &tab;
  return tab;
}

// The history page: the month's heading between its buttons, the month stamp, the weekday
// row and the sliding pages of the mission calendar.
MenuProposalHistoryTab& AddHistoryPage(RectTransform& panel) {
  // Runs from 452 down to -900, past the place of the claim-all button, which is hidden while this
  // tab is chosen. The page's centre is therefore at y -224 and its height is 1352.
  RectTransform& page = AddFramedPanel(panel, "history", {0, (kPageTop - 900) / 2}, {1020, kPageTop + 900});
  auto& tab = page.gameObject().AddComponent<MenuProposalHistoryTab>();
  auto& calendar = page.gameObject().AddComponent<MenuProposalCalendarManager>();
  tab.calendarManager = &calendar;
  // Children are placed from the page's centre, so its upper edge is half the height away, at 676,
  // and everything below is measured down from there.
  const float top = (kPageTop + 900) / 2;
  calendar.m_yearText = &AddText(page, "HistoryYear", "", {0, top - 60}, type::kNote, 300, TextAnchor::MiddleCenter, kCaptionInk);
  calendar.m_monthText = &AddText(page, "HistoryMonth", "", {0, top - 125}, type::kHeading, 300, TextAnchor::MiddleCenter, kInk);
  Button& before = AddIconButton(page, "HistoryBefore", kArrowLeftPicture, {-390, top - 100}, {104, 104});
  Button& after = AddIconButton(page, "HistoryAfter", kArrowRightPicture, {390, top - 100}, {104, 104});
  // The handler captures the calendar by reference, so WhileAlive ties it to the calendar's life;
  // the next button does the same.
  before.onClick.AddListener(WhileAlive(&calendar, [&calendar] { calendar.OnBeforeButtonClick(); }));
  after.onClick.AddListener(WhileAlive(&calendar, [&calendar] { calendar.OnAfterButtonClick(); }));
  calendar.m_bfrButton = &before;
  calendar.m_aftButton = &after;
  Image& stamp = AddPicture(page, "HistoryMonthStamp", kMonthStampPictures[0], {250, top - 110}, {150, 150});
  stamp.raycastTarget = false;
  stamp.gameObject().SetActive(false);
  calendar.m_monthStamp = &stamp;
  Engine& engine = panel.engine();
  for (std::size_t i = 0; i < 3; ++i) calendar.m_monthStampSprites[i] = LoadResource<Sprite>(engine, kMonthStampPictures[i].path);
  AddWeekdayRow(page, top - 215);

  RectTransform& pages = RectTransform::CreateChild(page.gameObject(), "HistoryPages");
  // The grid begins 255 below the page's upper edge; half its height is taken off as well because
  // the position is that of the centre.
  pages.anchoredPosition = {0, top - 255 - kCalendarRows * kCalendarCellStep.y / 2};
  pages.sizeDelta = {1000, kCalendarRows * kCalendarCellStep.y};
  // Clips the month pages to this area, so that a page sliding in or out does not show beside the
  // grid.
  pages.gameObject().AddComponent<RectMask2D>();
  calendar.m_calendarList = &pages;
  RectTransform& month = RectTransform::CreateChild(pages.gameObject(), "HistoryPage");
  month.sizeDelta = pages.sizeDelta;
  auto& list = month.gameObject().AddComponent<CalendarListControl>();
  RectTransform& days = RectTransform::CreateChild(month.gameObject(), "Days");
  days.StretchToParent();
  list._contect = &days;
  list._calItemList = &AddCalendarCellTemplate(month);
  // The first cell is the upper left one. Of seven columns the first lies 3 steps left of the
  // centre, and the first row lies half of the rows less one above it: 2.5 steps for six rows. The
  // 2.0f keeps that half, which whole division would drop.
  list.firstCellAt = {-3 * kCalendarCellStep.x, (kCalendarRows - 1) / 2.0f * kCalendarCellStep.y};
  // The y step is negative because y grows upwards while the weeks run down.
  list.cellStep = {kCalendarCellStep.x, -kCalendarCellStep.y};
  // AddCalendarCellTemplate has to put this component on its cell, since the pointer is used
  // directly. The cell is set up here to open a mission day when tapped.
  auto* cell = list._calItemList->GetComponent<CalendarItemListControl>();
  cell->tap = CalendarItemListControl::Tap::MissionDay;
  for (std::size_t i = 0; i < 3; ++i) cell->stampSprite[i] = LoadResource<Sprite>(engine, kDayStampPictures[i].path);
  auto& history = month.gameObject().AddComponent<SetMenuCalendarDate>();
  history.calendar = &list;
  // The unchecked picture comes first and the checked one second, so index 0 means open and 1
  // means cleared.
  history.clearSprite = {LoadResource<Sprite>(engine, "Sprite/Mission/check_off"),
                         LoadResource<Sprite>(engine, "Sprite/Mission/check_on")};
  // The month is a template: it is switched off once it is complete, and the calendar manager gets
  // it to make its pages from.
  month.gameObject().SetActive(false);
  calendar.m_calendar = &month.gameObject();
  return tab;
}

// "MenuCalendarDialog": the day's title and the list its page fills with the missions.
void AddMenuCalendarDialog(UIDialogManager& dialogs, MenuProposalCalendarManager& calendar) {
  auto& dialog = AddDialog<MenuCalendarDialog>(dialogs, std::string(MenuCalendarDialog::kDialogName), {kDialogWidth, 980});
  dialog.titleText = &AddDialogText(dialog, "Title", "", {0, 390}, {kDialogTextWidth, 100}, type::kTitle);
  dialog.titleText->SetColor(kInk);
  RectTransform& area = RectTransform::CreateChild(dialog.gameObject(), "Missions");
  area.anchoredPosition = {0, 20};
  area.sizeDelta = {780, 560};
  RectTransform& row = RectTransform::CreateChild(area.gameObject(), "MissionRow");
  row.sizeDelta = {780, 110};
  auto& item = row.gameObject().AddComponent<MenuProposalMissionList>();
  RectTransform& check = RectTransform::CreateChild(row.gameObject(), "Clear");
  check.anchoredPosition = {-330, 0};
  check.sizeDelta = {80, 80};
  Image& clear = check.gameObject().AddComponent<Image>();
  clear.preserveAspect = true;
  clear.raycastTarget = false;
  item.clearImage = &clear;
  // The text spans x -260 to 380 in a row that reaches from -390 to 390, which leaves 30 between
  // it and the check mark ending at -290.
  item.titleText = &AddText(row, "Title", "", {60, 0}, type::kBody, 640, TextAnchor::MiddleLeft, kInk);
  // This row is a template too and stays hidden itself; the month page gets it below, together
  // with the area its rows go into.
  row.gameObject().SetActive(false);
  // The handler captures the dialog by reference, which relies on the button being part of that
  // dialog and going with it.
  AddDialogButton(dialog, "MenuCalendarDialogClose", "とじる", {0, -390}, [&dialog] { dialog.OnButtonClose(); });
  // AddHistoryPage sets m_calendar and puts this component on it. Without either, the dialog is
  // still built but the month page gets no row template to fill it with.
  if (auto* page = calendar.m_calendar ? calendar.m_calendar->GetComponent<SetMenuCalendarDate>() : nullptr) {
    page->missionObj = &row.gameObject();
    page->missionObjParent = &area;
  }
}

void AddDetailDialog(UIDialogManager& dialogs, const Sprites& sprites) {
  auto& dialog = AddDialog<MenuProposalDetailDialog>(dialogs, std::string(MenuProposalDetailDialog::kDialogName),
                                                     {kDialogWidth, 1000});
  // The gauge and the icon take a RectTransform as parent, while the dialog text helpers take the
  // dialog itself.
  RectTransform& rect = *RectTransform::Find(dialog.gameObject());
  dialog.titleText = &AddDialogText(dialog, "Title", "", {0, 400}, {kDialogTextWidth, 100}, type::kTitle);
  dialog.titleText->SetColor(kInk);
  dialog.bodyText = &AddDialogText(dialog, "Body", "", {0, 230}, {kDialogTextWidth, 200}, type::kBody);
  dialog.progressSlider = &AddGauge(rect, "Progress", {0, 60}, {700, 40}, kGaugeColour);
  dialog.progressText = &AddDialogText(dialog, "ProgressText", "", {0, -10}, {kDialogTextWidth, 70}, type::kLabel);
  dialog.progressText->SetColor(kInk);
  // The two captions never change, so the dialog keeps no pointer to them, unlike the texts it
  // fills in.
  AddDialogText(dialog, "DeadlineCaption", "期限", {-220, -110}, {240, 70}, type::kNote).SetColor(kSoftInk);
  dialog.deadlineText = &AddDialogText(dialog, "Deadline", "", {110, -110}, {420, 70}, type::kBody);
  AddDialogText(dialog, "RewardCaption", "ごほうび", {-220, -210}, {240, 70}, type::kNote).SetColor(kSoftInk);
  dialog.rewardIcon = &AddIcon(rect, "RewardIcon", {0, -210}, {90, 90});
  dialog.rewardText = &AddDialogText(dialog, "RewardValue", "", {170, -210}, {220, 80}, type::kHeading);
  dialog.rewardText->SetColor(kRedInk);
  dialog.expSprite = sprites.exp;
  dialog.coinSprite = sprites.coin;
  dialog.intimacySprite = sprites.intimacy;
  // The dialogs get this fourth reward sprite, which the row template does not use.
  dialog.intimacyAllSprite = sprites.intimacyAll;
  dialog.scenarioFlagSprite = LoadResource<Sprite>(dialogs.engine(), "Sprite/Mission/icon_story");
  AddDialogButton(dialog, "MenuProposalDetailDialogClose", "とじる", {0, -390}, [&dialog] { dialog.OnCloseButton(); });
}

void AddClearDialog(UIDialogManager& dialogs, const Sprites& sprites) {
  auto& dialog = AddDialog<MenuProposalClearDialog>(dialogs, std::string(MenuProposalClearDialog::kDialogName),
                                                    {kDialogWidth, 760});
  RectTransform& rect = *RectTransform::Find(dialog.gameObject());
  AddPicture(rect, "Stamp", kClearStampPicture, {0, 240}, {300, 195}).raycastTarget = false;
  dialog.titleText = &AddDialogText(dialog, "Title", "", {0, 80}, {kDialogTextWidth, 100}, type::kTitle);
  dialog.titleText->SetColor(kInk);
  // The icon ends at x -35 and the value's box begins at -20, so the two stand side by side around
  // the dialog's centre.
  dialog.rewardIcon = &AddIcon(rect, "RewardIcon", {-90, -70}, {110, 110});
  dialog.rewardText = &AddDialogText(dialog, "RewardValue", "", {90, -70}, {220, 90}, type::kHeading);
  dialog.rewardText->SetColor(kRedInk);
  dialog.expSprite = sprites.exp;
  dialog.coinSprite = sprites.coin;
  dialog.intimacySprite = sprites.intimacy;
  dialog.intimacyAllSprite = sprites.intimacyAll;
  dialog.costumeSprite = LoadResource<Sprite>(dialogs.engine(), "Sprite/Mission/icon_costume");
  dialog.scenarioFlagSprite = LoadResource<Sprite>(dialogs.engine(), "Sprite/Mission/icon_story");
  AddDialogButton(dialog, "MenuProposalClearDialogClose", "とじる", {0, -270}, [&dialog] { dialog.OnCloseButton(); });
}

}  // namespace

// Expects the menus, the dialogs and the header in home to be ready. The list tabs keep the
// header's address, so the header has to outlive them.
void AddMissionScreen(const HomeScreenParts& home) {
  auto& menu = AddMenu<MenuMenuProposal>(home.menus, home.screen, std::string(MenuMenuProposal::kMenuName));
  RectTransform& panel = AddScreenPanel(menu);
  const Sprites sprites = LoadSprites(home.menus.engine());

  // The tabs are 330 wide at a distance of 345, which leaves 15 between neighbours.
  const TabButton total = AddTab(panel, "MenuProposalTabTotal", "ずっと", -345);
  const TabButton daily = AddTab(panel, "MenuProposalTabDaily", "きょう", 0);
  const TabButton history = AddTab(panel, "MenuProposalTabHistory", "きろく", 345);
  auto& totalTab = AddListPage<MenuProposalTotalTab>(panel, "total", home, sprites, total.badge);
  auto& dailyTab = AddListPage<MenuProposalDailyTab>(panel, "daily", home, sprites, daily.badge);
  auto& historyTab = AddHistoryPage(panel);

  // Belongs to the panel and not to a page, because both list pages share it; the handler below
  // finds out which of them is meant.
  Button& getAll = AddButton(panel, "MenuProposalGetAll", "まとめて受け取る", {0, kGetAllY}, {600, 140});
  getAll.gameObject().GetComponent<Image>()->SetColor(kAccentColour);

  auto& tabs = panel.gameObject().AddComponent<UITabGroup>();
  // The order here gives the tab indices: 0 total, 1 daily, 2 history. The select calls and the
  // index test below rely on it, so a new or moved tab means changing those as well.
  tabs.tabPair = {UITab{"total", &total.button, &totalTab}, UITab{"daily", &daily.button, &dailyTab},
                  UITab{"history", &history.button, &historyTab}};
  // Dark type on the salmon plates, the chosen one paler: 4.5:1 on both.
  tabs.enableButtonTextColor = kTalkInk;
  tabs.disableButtonTextColor = kTalkInk;
  UITabGroup* group = &tabs;
  GameObject* all = &getAll.gameObject();
  // Captures plain pointers by value, since the click handlers keep copies of this lambda long
  // after the function's own variables are gone.
  const auto select = [group, all](int index) {
    group->SetTabIndex(index);
    // Indices 0 and 1 are the list pages, which have rewards to claim; the history page at 2 has
    // none.
    all->SetActive(index < 2);
  };
  total.button.onClick.AddListener(WhileAlive(group, [select] { select(0); }));
  daily.button.onClick.AddListener(WhileAlive(group, [select] { select(1); }));
  history.button.onClick.AddListener(WhileAlive(group, [select] { select(2); }));
  getAll.onClick.AddListener(WhileAlive(group, [group] {
    UITab* tab = group->CurrentTab();
    // With no current tab, or with a page that is not a MenuProposalListTab, list is null and the
    // tap does nothing.
    if (auto* list = tab ? dynamic_cast<MenuProposalListTab*>(tab->content.get()) : nullptr) list->OnGetAllReward();
  }));

  menu.tabGroup = &tabs;
  menu.badgeTotal = &total.badge;
  menu.badgeDaily = &daily.badge;
  menu.totalTab = &totalTab;
  menu.dailyTab = &dailyTab;
  menu.historyTab = &historyTab;
  // Switching through the tab group alone does not run select, which shows or hides this button,
  // so the menu needs its own pointer to keep the two in step.
  menu.claimAllButton = &getAll.gameObject();

  AddDetailDialog(home.dialogs, sprites);
  AddClearDialog(home.dialogs, sprites);
  // The tab holds its manager under a more general type, so it is cast back here; if that fails,
  // the calendar dialog is left out.
  if (auto* calendar = dynamic_cast<MenuProposalCalendarManager*>(historyTab.calendarManager.get()))
    AddMenuCalendarDialog(home.dialogs, *calendar);
}

}  // namespace nk
