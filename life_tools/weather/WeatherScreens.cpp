/*
 * Builds the weather screen's objects in code and wires them to the components that fill them.
 * AddWeatherScreen makes the menu, its city bar, the three tabs with their pages and the area
 * dialog; the other helpers each build one part. Rows, icons and the advice start hidden, and the
 * tab components show the rows and advice once the cache gives them values. The builders hand over
 * references to the texts, icons and gauges, so the components need no lookup by name.
 */
#include "life_tools/weather/WeatherScreens.h"

#include <string>

#include "foundation/master/Localize.h"
#include "life_tools/weather/WeatherAreaDialog.h"
#include "life_tools/weather/WeatherAreaSelectView.h"
#include "life_tools/weather/WeatherIcon.h"
#include "life_tools/weather/WeatherInfoDay.h"
#include "life_tools/weather/WeatherInfoHead.h"
#include "life_tools/weather/WeatherInfoTime.h"
#include "life_tools/weather/WeatherMenu.h"
#include "life_tools/weather/WeatherTabAfterTomorrow.h"
#include "life_tools/weather/WeatherTabDay.h"
#include "title_home/help/MenuHelpDialog.h"
#include "ui/kit/Controls.h"
#include "ui/kit/HomeKit.h"
#include "ui/kit/ListRowKit.h"
#include "ui/kit/SceneKit.h"
#include "ui/list/UIScrollContent.h"

namespace nk {

using namespace kit;

namespace {

// The row counts also cap what is shown: each tab walks its own rows, so entries beyond the eighth
// hour or seventh day have no place.
constexpr int kHourRows = 8;
constexpr int kDayRows = 7;
// The row heights are the step from one row to the next; AddRowPlate makes the plate itself 10
// less, which leaves the gap.
constexpr float kHourRowHeight = 118;
constexpr float kDayRowHeight = 128;
constexpr Color kCool{0.22f, 0.45f, 0.78f, 1};
constexpr Color kRainColour{0.36f, 0.62f, 0.9f, 1};
constexpr Color kClothColour{0.95f, 0.6f, 0.35f, 1};
constexpr Color kTabColour{1, 0.86f, 0.74f, 1};
// The pages' place under the tabs.
constexpr Vec2 kPageAt{0, -250};
// A day page uses this height up: 380 for the advice and 800 for the hours make 1180.
constexpr Vec2 kPageSize{1020, 1180};

// The image takes no raycasts, so it doesn't catch touches meant for what lies around it. The
// object starts inactive, so no blank picture shows before there is weather to draw.
WeatherIcon& AddIcon(RectTransform& parent, std::string name, Vec2 at, float size) {
  RectTransform& rect = RectTransform::CreateChild(parent.gameObject(), std::move(name));
  rect.anchoredPosition = at;
  rect.sizeDelta = {size, size};
  rect.gameObject().AddComponent<Image>().raycastTarget = false;
  WeatherIcon& icon = rect.gameObject().AddComponent<WeatherIcon>();
  rect.gameObject().SetActive(false);
  return icon;
}

// A plate in the list's card: rows stacked from the top of the page's scroll content.
RectTransform& AddRowPlate(RectTransform& content, std::string name, int index, float height) {
  RectTransform& row = RectTransform::CreateChild(content.gameObject(), std::move(name));
  // Anchored to the content's top edge and stretched over its width, so the row's place doesn't
  // depend on the content's height.
  row.anchorMin = {0, 1};
  row.anchorMax = {1, 1};
  row.pivot = {0.5f, 1};
  // With stretched anchors the width is relative: -16 leaves 8 free on each side.
  row.sizeDelta = {-16, height - 10};
  // Downward is negative. The third hourly row (index 2) starts at -8 - 118 * 2 = -244.
  row.anchoredPosition = {0, -8 - height * static_cast<float>(index)};
  Image& plate = row.gameObject().AddComponent<Image>();
  SetPicture(plate, kRowPicture);
  plate.raycastTarget = false;
  // Stays hidden until a tab has a complete entry for it.
  row.gameObject().SetActive(false);
  return row;
}

WeatherInfoHead& AddAdvice(RectTransform& page) {
  RectTransform& card = AddFramedPanel(page, "WeatherHead", {0, 400}, {1020, 380});
  auto& head = card.gameObject().AddComponent<WeatherInfoHead>();
  RectTransform& content = AddStretchedRect(card, "WeatherHeadContent");
  // The contents hang under a child of their own, so they can be switched off while the framed
  // card stays in place.
  head.contentRootObject = &content.gameObject();
  head.dateText = &AddText(content, "WeatherHeadDate", "", {-300, 130}, type::kLabel, 360, TextAnchor::MiddleLeft, kInk);
  head.weatherIcon = &AddIcon(content, "WeatherHeadIcon", {-330, -10}, 170);
  // Builds one caption, gauge and advice text around the height y, and stores the gauge and the
  // text's Localize in the two references passed in. For y = 80 the caption and gauge sit at 120
  // and the text at 64.
  const auto line = [&](const char* name, float y, Color colour, Ref<Slider>& slider, Ref<Localize>& text,
                        const char* caption) {
    AddText(content, std::string(name) + "Caption", caption, {-90, y + 40}, type::kFine, 200, TextAnchor::MiddleLeft, kSoftInk);
    Slider& gauge = AddGauge(content, std::string(name) + "Gauge", {210, y + 40}, {380, 30}, colour);
    // Matches the levels 1 to 11 that WeatherMenu::GetRainy and GetOuter return; change them
    // together.
    gauge.SetRange(1, 11);
    slider = &gauge;
    // The advice under its gauge, in up to two lines broken by phrase.
    Text& label = AddText(content, std::string(name) + "Text", "", {140, y - 16}, type::kSmall, 660, TextAnchor::MiddleLeft, kInk);
    // Room for two lines: one em for the first, one line height for the second, and 6 to spare.
    label.rectTransform().sizeDelta.y = type::kSmall * (1 + Text::kLineHeightEm) + 6;
    label.SetPhrases(true);
    text = &label.gameObject().AddComponent<Localize>();
  };
  line("WeatherUmbrella", 80, kRainColour, head.rainSlider, head.rainText, "かさ");
  line("WeatherOuter", -80, kClothColour, head.clothSlider, head.clothText, "うわぎ");
  content.gameObject().SetActive(false);
  return head;
}

// Builds the page for today or tomorrow; the two differ only in name and in the day type, by which
// the tab picks its cached list.
WeatherTabDay& AddDayPage(RectTransform& panel, std::string name, WeatherTabDay::DayType day) {
  RectTransform& page = RectTransform::CreateChild(panel.gameObject(), std::move(name));
  page.anchoredPosition = kPageAt;
  page.sizeDelta = kPageSize;
  auto& tab = page.gameObject().AddComponent<WeatherTabDay>();
  tab.dayType = day;
  tab.header = &AddAdvice(page);
  FramedList list = AddFramedList(page, "WeatherHours", {0, -190}, {1020, 800});
  // Eight rows of 118 plus 16 make 960, more than the list's 800, so the hours scroll.
  list.list.content.SetSizeWithCurrentAnchors(Axis::Vertical, kHourRowHeight * kHourRows + 16);
  tab.scroll = &list.list.scroll;
  for (int i = 0; i < kHourRows; ++i) {
    RectTransform& row = AddRowPlate(list.list.content, "WeatherTime" + std::to_string(i), i, kHourRowHeight);
    auto& info = row.gameObject().AddComponent<WeatherInfoTime>();
    info.timeText = &AddText(row, "Time", "", {-330, 0}, type::kLabel, 200, TextAnchor::MiddleLeft, kInk);
    info.icon = &AddIcon(row, "Icon", {-120, 0}, 96);
    info.tempatureText = &AddText(row, "Temperature", "", {90, 0}, type::kLabel, 120, TextAnchor::MiddleRight, kRedInk);
    // The units and the rain mark are fixed children of the row, so they vanish with it when it is
    // hidden.
    AddText(row, "TemperatureUnit", "℃", {175, 0}, type::kFine, 50, TextAnchor::MiddleLeft, kRedInk);
    AddText(row, "RainMark", "☂", {265, 0}, type::kNote, 50, TextAnchor::MiddleCenter, kCool);
    info.humidityText = &AddText(row, "Rain", "", {350, 0}, type::kLabel, 100, TextAnchor::MiddleRight, kCool);
    AddText(row, "RainUnit", "%", {420, 0}, type::kFine, 40, TextAnchor::MiddleLeft, kCool);
    // Order matters: the tab puts the list's entry i into row i.
    tab.weatherInfo.emplace_back(&info);
  }
  page.gameObject().SetActive(false);
  return tab;
}

WeatherTabAfterTomorrow& AddWeekPage(RectTransform& panel) {
  RectTransform& page = RectTransform::CreateChild(panel.gameObject(), "WeatherWeek");
  page.anchoredPosition = kPageAt;
  page.sizeDelta = kPageSize;
  auto& tab = page.gameObject().AddComponent<WeatherTabAfterTomorrow>();
  FramedList list = AddFramedList(page, "WeatherDays", {0, 0}, {1020, 1180});
  // Seven rows of 128 plus 16 make 912, which is less than the list's 1180.
  list.list.content.SetSizeWithCurrentAnchors(Axis::Vertical, kDayRowHeight * kDayRows + 16);
  tab.scroll = &list.list.scroll;
  for (int i = 0; i < kDayRows; ++i) {
    RectTransform& row = AddRowPlate(list.list.content, "WeatherDay" + std::to_string(i), i, kDayRowHeight);
    auto& info = row.gameObject().AddComponent<WeatherInfoDay>();
    info.dayText = &AddText(row, "Day", "", {-280, 0}, type::kBody, 300, TextAnchor::MiddleLeft, kInk);
    info.icon = &AddIcon(row, "Icon", {-20, 0}, 104);
    info.tempatureMaxText = &AddText(row, "Highest", "", {170, 0}, type::kLabel, 110, TextAnchor::MiddleRight, kRedInk);
    AddText(row, "HighestUnit", "℃", {252, 0}, type::kFine, 50, TextAnchor::MiddleLeft, kRedInk);
    AddText(row, "Slash", "/", {290, 0}, type::kBody, 30, TextAnchor::MiddleCenter, kSoftInk);
    info.tempatureMinText = &AddText(row, "Lowest", "", {370, 0}, type::kLabel, 110, TextAnchor::MiddleRight, kCool);
    AddText(row, "LowestUnit", "℃", {452, 0}, type::kFine, 50, TextAnchor::MiddleLeft, kCool);
    tab.weatherInfo.emplace_back(&info);
  }
  page.gameObject().SetActive(false);
  return tab;
}

// Builds the area choice: a title, a scrolling list made from one template row, and a close
// button.
void AddAreaDialog(UIDialogManager& dialogs) {
  auto& dialog = AddDialog<WeatherAreaDialog>(dialogs, std::string(WeatherAreaDialog::kDialogName), {kDialogWidth, 1300});
  AddDialogText(dialog, "WeatherAreaTitle", "地域をえらんでね", {0, 560}, {kDialogTextWidth, 90}, type::kTitle);
  RectTransform& area = AddAnchoredRect(*RectTransform::Find(dialog.gameObject()), "WeatherAreaListArea", {0.5f, 0.5f},
                                        {0.5f, 0.5f}, {0, 20}, {800, 940});
  ScrollList list = AddScrollList(area, {0, 0});
  RectTransform& row = RectTransform::CreateChild(list.viewport.gameObject(), "WeatherAreaRow");
  row.anchorMin = {0, 1};
  row.anchorMax = {1, 1};
  row.sizeDelta = {0, 120};
  Image& plate = row.gameObject().AddComponent<Image>();
  SetPicture(plate, kRowPicture);
  // The row is tapped as a whole, so its plate keeps its raycast target, unlike the plates of
  // AddRowPlate.
  Button& button = row.gameObject().AddComponent<Button>();
  button.targetGraphic = &plate;
  auto& view = row.gameObject().AddComponent<WeatherAreaSelectView>();
  view.button = &button;
  view.dialog = &dialog;
  view.cityText = &AddText(row, "WeatherAreaName", "", {0, 0}, type::kBody, 700, TextAnchor::MiddleCenter, kInk);
  // Only a template for the scroll content, so it stays hidden itself.
  row.gameObject().SetActive(false);
  auto& scroll = list.scroll.gameObject().AddComponent<UIScrollContent>();
  scroll.objectTemplate = &row.gameObject();
  // 10 more than the row's own 120. Ten views of 130 make 1300, more than the area's height of
  // 940.
  scroll.viewHeight = 130;
  scroll.viewCount = 10;
  dialog.scroll = &scroll;
  WeatherAreaDialog* closing = &dialog;
  AddDialogButton(dialog, "WeatherAreaClose", "とじる", {0, -560}, [closing] { closing->OnCloseButton(); });
}

}  // namespace

void AddWeatherScreen(const HomeScreenParts& home) {
  auto& menu = AddMenu<WeatherMenu>(home.menus, home.screen, std::string(WeatherMenu::kMenuName));
  RectTransform& panel = AddScreenPanel(menu);

  RectTransform& city = AddFramedPanel(panel, "WeatherCity", {0, 520}, {1020, 130});
  menu.cityText = &AddText(city, "WeatherCityName", "", {-130, 0}, type::kTitle, 640, TextAnchor::MiddleLeft, kInk);
  Button& change = AddButton(city, "WeatherCityChange", "地域変更", {350, 0}, {240, 96});
  WeatherMenu* choosing = &menu;
  // Opens the same dialog as a first visit does, so a changed area goes through the same refresh.
  change.onClick.AddListener(WhileAlive(choosing, [choosing] { choosing->CitySettingDialog(); }));

  const char* labels[] = {"今日", "明日", "週間"};
  const char* names[] = {"WeatherTabToday", "WeatherTabTomorrow", "WeatherTabWeek"};
  auto& tabs = panel.gameObject().AddComponent<UITabGroup>();
  // The order has to match names and labels, and today must stay first: WeatherMenu selects index
  // 0 to show it.
  UITabContent* pages[] = {&AddDayPage(panel, "WeatherToday", WeatherTabDay::DayType::Today),
                           &AddDayPage(panel, "WeatherTomorrow", WeatherTabDay::DayType::Tomorrow),
                           &AddWeekPage(panel)};
  UITabGroup* group = &tabs;
  for (int i = 0; i < 3; ++i) {
    // The buttons stand at x = -340, 0 and 340; at 320 wide they leave gaps of 20.
    Button& button = AddButton(panel, names[i], labels[i], {-340.0f + 340.0f * static_cast<float>(i), 400}, {320, 100});
    button.gameObject().GetComponent<Image>()->SetColor(kTabColour);
    // The index is captured by value, since i moves on before a button is pressed.
    button.onClick.AddListener(WhileAlive(group, [group, i] { group->SetTabIndex(i); }));
    tabs.tabPair.push_back(UITab{names[i], &button, pages[i]});
  }
  // Dark type on the peach plates, the chosen one paler: 4.5:1 on both.
  tabs.enableButtonTextColor = kTalkInk;
  tabs.disableButtonTextColor = kTalkInk;
  menu.tab = &tabs;

  AddAreaDialog(home.dialogs);
  // The help dialog is found by name, so it must have been added to the dialogs before this runs;
  // otherwise the hook is not set. On a first visit OnOpen stops after opening the help, and this
  // hook leads on to the area choice.
  if (auto* help = dynamic_cast<MenuHelpDialog*>(home.dialogs.FindDialog(MenuHelpDialog::kDialogName)))
    help->citySettingDialog = WhileAlive(choosing, [choosing] { choosing->CitySettingDialog(); });
}

}  // namespace nk
