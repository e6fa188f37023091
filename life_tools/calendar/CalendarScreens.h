// The look of the bath calendar: "CalendarMenu" with its headings "CalendarYear" and
// "CalendarMonth", the month buttons "CalendarBefore" and "CalendarAfter", the weekday row,
// the pages' container "CalendarPages" with the page template "CalendarPage" (its cells
// "CalendarCell": "Day", "Rokuyo", "Holiday", "Relax", "Stamp"), the button to the missions
// "CalendarMissions", and the day dialog "CalendarDialog" (its close "CalendarDialogClose").
#pragma once

#include "title_home/home/HomeScreenParts.h"

namespace nk {

class GameObject;
class RectTransform;
class UIDialogManager;

void AddCalendarScreen(const HomeScreenParts& home);
// The cell template of a month page under parent (inactive): the day's number, rokuyō,
// holiday, record picture and stamp over a tappable plate.
GameObject& AddCalendarCellTemplate(RectTransform& parent);
// The weekday row 日 to 土 at y.
void AddWeekdayRow(RectTransform& parent, float y);

}  // namespace nk
