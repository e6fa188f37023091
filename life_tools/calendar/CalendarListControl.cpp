/*
 * Builds a month's grid by copying the cell template into the container. CreateCalendar discards
 * the earlier cells, takes the list of cells from BuildMonthCells and dresses each copy as a blank
 * or as a day, with its colour and, if one is already loaded, its bath record. DayCells then gives
 * the page's owner the cells that stand for days.
 */
#include "life_tools/calendar/CalendarListControl.h"

#include "foundation/master/DataTableManager.h"
#include "foundation/master/HolidayMasterComponents.h"
#include "life_tools/calendar/BathCalendarControl.h"
#include "life_tools/calendar/CalendarItemListControl.h"

namespace nk {

void CalendarListControl::RemapReferences(const CloneMap& map) {
  // _bathCalendarControl is not remapped: it lies outside the page, and
  // CalendarMenuManager::NewPage sets it on each copy.
  map.Remap(_calItemList);
  map.Remap(_contect);
}

void CalendarListControl::CreateCalendar(int month, int year, LunisolarCalendar& lunar, TrailingBlanks trailing) {
  for (const Ref<CalendarItemListControl>& cell : _calendars)
    if (cell) cell->gameObject().Destroy();
  _calendars.clear();
  _monthInt = month;
  _yearInt = year;
  _listCount = DaysOfMonth(year, month);
  if (!_calItemList || !_contect) return;
  std::map<DateTime, std::string> holidays;
  if (DataTableManager* tables = DataTableManager::InScene(engine()))
    if (_listCount > 0) holidays = tables->HolidayMaster().GetHolidayData(DateTime(year, month, 1, 0, 0, 0));
  const std::vector<CalendarCell> cells = BuildMonthCells(year, month, holidays, lunar, trailing);
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const CalendarCell& cell = cells[i];
    GameObject& copy = GameObject::Instantiate(*_calItemList, &_contect->gameObject());
    copy.SetActive(true);
    if (auto* rect = RectTransform::Find(copy)) {
      // Cell 9 falls in column 2, row 1; with the default origin and step it stands at {-450 +
      // 300, 0 - 150} = {-150, -150}.
      const auto column = static_cast<float>(i % 7), row = static_cast<float>(i / 7);
      rect->anchoredPosition = {firstCellAt.x + cellStep.x * column, firstCellAt.y + cellStep.y * row};
    }
    auto* item = copy.GetComponent<CalendarItemListControl>();
    if (!item) continue;
    _calendars.emplace_back(item);
    if (cell.blank) {
      item->InitUnInteractable();
      continue;
    }
    item->InitCalendar(year, month, cell.day, cell.rokuyo, cell.holiday);
    if (cell.colour == CellColour::Red) item->SetColorRed();
    if (cell.colour == CellColour::Blue) item->SetColorBlue();
    if (_bathCalendarControl && _bathCalendarControl->IsRecord(item->_dateTime))
      item->SetBathRecord(_bathCalendarControl->GetRecord(item->_dateTime));
  }
}

std::vector<CalendarItemListControl*> CalendarListControl::DayCells() const {
  std::vector<CalendarItemListControl*> days;
  for (const Ref<CalendarItemListControl>& cell : _calendars)
    if (cell && cell->_date > 0) days.push_back(cell.get());
  return days;
}

}  // namespace nk
