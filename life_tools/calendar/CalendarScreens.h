// The look of the bath calendar: "CalendarMenu" with its headings "CalendarYear" and
// "CalendarMonth", the month buttons "CalendarBefore" and "CalendarAfter", the weekday row,
// the pages' container "CalendarPages" with the page template "CalendarPage" (its cells
// "CalendarCell": "Day", "Rokuyo", "Holiday", "Relax", "Stamp"), the button to the missions
// "CalendarMissions", and the day dialog "CalendarDialog" (its close "CalendarDialogClose").
#pragma once

#include "platform/core/Math.h"
#include "title_home/home/HomeScreenParts.h"

namespace nk {

class GameObject;
class RectTransform;
class UIDialogManager;

// The month grid's cells and their pitch, seven across and up to six down: a cell holds its
// day's number and rokuyō on one line, a holiday name on up to two lines under them, and the
// record's picture or stamp at the bottom.
inline constexpr Vec2 kCalendarCellSize{136, 158};
inline constexpr Vec2 kCalendarCellStep{142, 164};
inline constexpr int kCalendarRows = 6;

void AddCalendarScreen(const HomeScreenParts& home);
// The cell template of a month page under parent (inactive): the day's number, rokuyō,
// holiday, record picture and stamp over a tappable plate.
GameObject& AddCalendarCellTemplate(RectTransform& parent);
// The weekday row 日 to 土 at y.
void AddWeekdayRow(RectTransform& parent, float y);

}  // namespace nk
