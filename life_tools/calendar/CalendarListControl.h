// One month page of a calendar: builds its grid (MonthGrid) from the cell template into its
// container, seven to a row, at once. A bath page then asks the month loader for each day's
// record; a mission page is built by its own owner from the same cells.
#pragma once

#include <vector>

#include "life_tools/calendar/MonthGrid.h"
#include "platform/canvas/RectTransform.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace nk {

class BathCalendarControl;
class CalendarItemListControl;
class LunisolarCalendar;

class CalendarListControl final : public Cloneable<CalendarListControl> {
 public:
  // The cell template (inactive, carrying a CalendarItemListControl) and the container.
  Ref<GameObject> _calItemList;
  Ref<RectTransform> _contect;
  Ref<BathCalendarControl> _bathCalendarControl;
  std::vector<Ref<CalendarItemListControl>> _calendars;
  int _monthInt = 0, _yearInt = 0;
  int _listCount = 0;
  // Where the cell's origin lies and how far apart the cells stand.
  Vec2 firstCellAt{-450, 0};
  Vec2 cellStep{150, -150};

  // Builds the page of (month, year) with its holidays and rokuyō; a built page is built anew.
  void CreateCalendar(int month, int year, LunisolarCalendar& lunar, TrailingBlanks trailing = TrailingBlanks::UpToAWeek);
  // The cells of days, in day order.
  std::vector<CalendarItemListControl*> DayCells() const;
  bool built() const { return _monthInt != 0; }

  void RemapReferences(const CloneMap& map) override;
};

}  // namespace nk
