/*
 * Creates the bath calendar's objects and wires them into the fields of CalendarMenuManager and
 * CalendarDialog. The month page and the day cell inside it are inactive templates: the menu
 * copies the page, and each copied page fills itself with copies of its own cell. The weekday
 * captions and the grid take their column spacing from the same constant, which keeps each caption
 * above its days.
 */
#include "life_tools/calendar/CalendarScreens.h"

#include <array>
#include <string>

#include "foundation/master/Localize.h"
#include "life_tools/calendar/BathCalendarControl.h"
#include "life_tools/calendar/CalendarDialog.h"
#include "life_tools/calendar/CalendarItemListControl.h"
#include "life_tools/calendar/CalendarListControl.h"
#include "life_tools/calendar/CalendarMenuManager.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/RectMask2D.h"
#include "ui/kit/Controls.h"
#include "ui/kit/HomeKit.h"
#include "ui/kit/SceneKit.h"

namespace nk {

using namespace kit;

namespace {

constexpr Picture kCellPicture{"Sprite/Calendar/cell", {18, 18, 18, 18}};
constexpr Picture kMissionIconPicture{"Sprite/Calendar/icon_missions", {}};
constexpr Picture kDialogFeelPlatePicture{"Sprite/Calendar/feel_plate", {}};
// Both steps are used as positive distances; AddCalendarScreen negates the row's, as later weeks
// lie lower.
constexpr float kColumnStep = kCalendarCellStep.x, kRowStep = kCalendarCellStep.y;
// The grid's centre in the card: its top just under the weekday row.
constexpr float kGridY = -94;

}  // namespace

void AddWeekdayRow(RectTransform& parent, float y) {
  constexpr std::array<const char*, 7> kDays = {"日", "月", "火", "水", "木", "金", "土"};
  for (int i = 0; i < 7; ++i) {
    const Color ink = i == 0   ? CalendarItemListControl::kSundayInk
                      : i == 6 ? CalendarItemListControl::kSaturdayInk
                               : kCaptionInk;
    // Column 3 lies at x 0, which puts Sunday three steps to the left and Saturday three to the
    // right, the same columns that firstCellAt and cellStep give the grid.
    AddText(parent, std::string("Weekday") + std::to_string(i), kDays[static_cast<std::size_t>(i)],
            {-3 * kColumnStep + kColumnStep * static_cast<float>(i), y}, type::kSmall, 120, TextAnchor::MiddleCenter, ink);
  }
}

// Makes a cell with the parts of both calendars, so that one template serves either: the texts,
// the relaxation icon for a bath day and the stamp for a mission day. The caller stores the
// returned object as the template that CreateCalendar copies.
GameObject& AddCalendarCellTemplate(RectTransform& parent) {
  RectTransform& cell = RectTransform::CreateChild(parent.gameObject(), "CalendarCell");
  cell.sizeDelta = kCalendarCellSize;
  Image& plate = cell.gameObject().AddComponent<Image>();
  plate.SetColor(kWhite);
  SetPicture(plate, kCellPicture);
  Button& button = cell.gameObject().AddComponent<Button>();
  button.targetGraphic = &plate;
  auto& item = cell.gameObject().AddComponent<CalendarItemListControl>();
  item.button = &button;
  item._dateTxt = &AddText(cell, "Day", "", {-26, 54}, type::kNote, 72, TextAnchor::MiddleLeft, kInk);
  item._rokuyoText = &AddText(cell, "Rokuyo", "", {34, 55}, type::kFine, 60, TextAnchor::MiddleRight, kSoftInk);
  // A long name ("勤労感謝の日") takes two lines, closer set, between the number and the picture.
  Text& holiday = AddText(cell, "Holiday", "", {0, 8}, type::kFine, 130, TextAnchor::MiddleCenter,
                          CalendarItemListControl::kSundayInk);
  holiday.rectTransform().sizeDelta.y = 62;
  holiday.SetLineSpacing(0.9f);
  holiday.SetPhrases(true);
  item._birthTxt = &holiday;
  RectTransform& relax = RectTransform::CreateChild(cell.gameObject(), "Relax");
  relax.anchoredPosition = {0, -50};
  relax.sizeDelta = {56, 56};
  Image& icon = relax.gameObject().AddComponent<Image>();
  icon.preserveAspect = true;
  icon.raycastTarget = false;
  // Nothing shows until a record's picture comes.
  icon.SetColor(Color::Clear());
  item._img = &icon;
  // The stamp takes nearly the same spot as the relaxation icon (y -48 against -50), so the two
  // would cover each other if a cell showed both.
  RectTransform& stamp = RectTransform::CreateChild(cell.gameObject(), "Stamp");
  stamp.anchoredPosition = {0, -48};
  stamp.sizeDelta = {60, 60};
  Image& stampImage = stamp.gameObject().AddComponent<Image>();
  stampImage.preserveAspect = true;
  stampImage.raycastTarget = false;
  // Hidden until SetMissionStamp gets a count above 0.
  stamp.gameObject().SetActive(false);
  item.stampImage = &stampImage;
  // Texts, icon and stamp take no raycasts, which leaves the plate, the button's target graphic,
  // to catch a tap on the cell.
  for (Text* text : cell.gameObject().GetComponentsInChildren<Text>(Inactive::Include)) text->raycastTarget = false;
  // Inactive so that the template itself is not drawn; CreateCalendar activates each copy.
  cell.gameObject().SetActive(false);
  return cell.gameObject();
}

namespace {

// Registers the dialog under kDialogName, the name by which LoadDialog opens it. Its value texts
// start empty because what they show depends on the parameters of each opening.
void AddCalendarDialog(UIDialogManager& dialogs) {
  auto& dialog = AddDialog<CalendarDialog>(dialogs, std::string(CalendarDialog::kDialogName), {kDialogWidth, 980});
  RectTransform& rect = *RectTransform::Find(dialog.gameObject());
  dialog._dateTxt = &AddDialogText(dialog, "Title", "", {0, 390}, {kDialogTextWidth, 100}, type::kTitle);
  dialog._dateTxt->SetColor(kInk);
  // Added before the icon and on the same centre, so that the icon is drawn over it; 230 against
  // 170 leaves a rim of 30 on each side.
  AddPicture(rect, "FeelPlate", kDialogFeelPlatePicture, {0, 200}, {230, 230}).raycastTarget = false;
  RectTransform& feel = RectTransform::CreateChild(dialog.gameObject(), "Relax");
  feel.anchoredPosition = {0, 200};
  feel.sizeDelta = {170, 170};
  Image& relax = feel.gameObject().AddComponent<Image>();
  relax.preserveAspect = true;
  relax.raycastTarget = false;
  dialog._bathRelax = &relax;
  // Sets a caption and its value on one line and returns the value for the caller to store. The
  // caption object's name comes from the row's, "Steps" giving "StepsCaption".
  const auto row = [&dialog](const char* name, const char* caption, float y) -> Text& {
    AddDialogText(dialog, std::string(name) + "Caption", caption, {-200, y}, {300, 70}, type::kNote).SetColor(kSoftInk);
    Text& value = AddDialogText(dialog, name, "", {130, y}, {420, 70}, type::kLabel);
    value.SetColor(kInk);
    value.SetAlignment(TextAnchor::MiddleLeft);
    return value;
  };
  Text& style = row("Style", "入浴スタイル", 20);
  // The style goes through a Localize on the value's object, since CalendarDialog works out a text
  // key for it (StyleKey) and not finished words as for the other rows.
  dialog._bathStyleTxt = &style.gameObject().AddComponent<Localize>();
  dialog._bathTimeTxt = &row("Time", "入浴時間", -70);
  dialog._stepsTxt = &row("Steps", "歩数", -160);
  dialog._stepsMiterTxt = &row("Distance", "歩いた距離", -250);
  AddDialogButton(dialog, "CalendarDialogClose", "とじる", {0, -390}, [&dialog] { dialog.OnButtonClick(); });
}

}  // namespace

void AddCalendarScreen(const HomeScreenParts& home) {
  auto& menu = AddMenu<CalendarMenuManager>(home.menus, home.screen, std::string(CalendarMenuManager::kMenuName));
  RectTransform& panel = AddScreenPanel(menu);
  RectTransform& card = AddFramedPanel(panel, "CalendarCard", {0, -40}, {1040, 1260});
  menu.m_yearText = &AddText(card, "CalendarYear", "", {0, 570}, type::kNote, 300, TextAnchor::MiddleCenter, kCaptionInk);
  menu.m_monthText = &AddText(card, "CalendarMonth", "", {0, 500}, type::kHeading, 300, TextAnchor::MiddleCenter, kInk);
  Button& before = AddIconButton(card, "CalendarBefore", kArrowLeftPicture, {-400, 520}, {110, 110});
  Button& after = AddIconButton(card, "CalendarAfter", kArrowRightPicture, {400, 520}, {110, 110});
  before.onClick.AddListener(WhileAlive(&menu, [&menu] { menu.OnBfrBtnClick(); }));
  after.onClick.AddListener(WhileAlive(&menu, [&menu] { menu.OnAftBtnClick(); }));
  menu.m_bfrButton = &before;
  menu.m_aftButton = &after;
  AddWeekdayRow(card, 420);

  // The pages slide inside the card's frame.
  RectTransform& pages = RectTransform::CreateChild(card.gameObject(), "CalendarPages");
  pages.anchoredPosition = {0, kGridY};
  pages.sizeDelta = {1000, kCalendarRows * kRowStep};
  // The neighbouring pages stay active beside the shown one; the mask cuts them off, and during a
  // slide it lets each appear only within the card.
  pages.gameObject().AddComponent<RectMask2D>();
  menu.m_calendarList = &pages;
  RectTransform& page = RectTransform::CreateChild(pages.gameObject(), "CalendarPage");
  page.sizeDelta = pages.sizeDelta;
  auto& list = page.gameObject().AddComponent<CalendarListControl>();
  RectTransform& days = RectTransform::CreateChild(page.gameObject(), "Days");
  days.StretchToParent();
  list._contect = &days;
  // The cell template sits in the page but beside "Days", not in it. Copying the page therefore
  // copies the template too, and RemapReferences points each page at its own.
  list._calItemList = &AddCalendarCellTemplate(page);
  // The offsets centre six rows of seven: columns run from -3 to 3 steps, rows from 2.5 steps
  // above the middle down to 2.5 below. Another number of rows would need another factor than 2.5.
  list.firstCellAt = {-3 * kColumnStep, 2.5f * kRowStep};
  list.cellStep = {kColumnStep, -kRowStep};
  // Switched off once it is complete, as it serves only to be copied; NewPage activates the
  // copies.
  page.gameObject().SetActive(false);
  menu.m_calendarBase = &page.gameObject();

  Button& missions = AddMenuButton(panel, "CalendarMissions", "ミッションのきろく", kMissionIconPicture, {0, -790}, {560, 130});
  missions.onClick.AddListener(WhileAlive(&menu, [&menu] { menu.OnMissionButton(); }));
  // Placed on the menu and not on the page template, so that one loader serves all three pages and
  // outlasts those that a slide destroys.
  menu.m_bathCalendarControl = &menu.gameObject().AddComponent<BathCalendarControl>();

  AddCalendarDialog(home.dialogs);
}

}  // namespace nk
