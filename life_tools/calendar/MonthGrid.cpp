/*
 * Lays out one calendar month as a flat list of cells that reads row by row, seven to a week.
 * BuildMonthCells puts blanks before the 1st, then gives each day its holiday, its label in the
 * six-day cycle and a colour taken from its position in the list. RokuyoOf answers the same label
 * for a single date, and both go through the one Rokuyo helper, so a page and a single lookup
 * follow the same rule.
 */
#include "life_tools/calendar/MonthGrid.h"

#include <array>
#include <chrono>

#include "platform/text/LunisolarCalendar.h"

namespace nk {
namespace {

constexpr std::array<std::string_view, 6> kRokuyo = {"大安", "赤口", "先勝", "友引", "先負", "仏滅"};
constexpr int kWeek = 7;

}  // namespace

int DaysOfMonth(int year, int month) {
  switch (month) {
    case 1: case 3: case 5: case 7: case 8: case 10: case 12: return 31;
    case 4: case 6: case 9: case 11: return 30;
    case 2: return year % 4 == 0 ? 29 : 28;
  }
  return 0;
}

int FirstWeekday(int year, int month) {
  using namespace std::chrono;
  const sys_days first{std::chrono::year(year) / std::chrono::month(static_cast<unsigned>(month)) / 1};
  return static_cast<int>(weekday(first).c_encoding());
}

namespace {

std::string_view Rokuyo(const LunisolarCalendar::Date& date, int leap) {
  int m = date.month;
  // From the leap month on, the calendar's month number runs one ahead. With leap 5, month 5
  // counts as 4 and month 6 as 5. Lunar 1/1 gives (1 + 1) % 6 = 2, 先勝.
  if (leap > 0 && m >= leap) --m;
  return kRokuyo[static_cast<std::size_t>((m + date.day) % 6)];
}

}  // namespace

std::string_view RokuyoOf(LunisolarCalendar& lunar, int year, int month, int day) {
  const std::optional<LunisolarCalendar::Date> date = lunar.Of(year, month, day);
  if (!date) return {};
  return Rokuyo(*date, lunar.LeapMonthOfYearOf(year, month, day));
}

std::vector<CalendarCell> BuildMonthCells(int year, int month, const std::map<DateTime, std::string>& holidays,
                                          LunisolarCalendar& lunar, TrailingBlanks trailing) {
  std::vector<CalendarCell> cells;
  const int days = DaysOfMonth(year, month);
  // Leaves before FirstWeekday, so a month outside 1 to 12 yields an empty list.
  if (days == 0) return cells;
  cells.resize(static_cast<std::size_t>(FirstWeekday(year, month)));
  const std::vector<LunisolarCalendar::Date> lunarDays = lunar.Month(year, month);
  for (int d = 1; d <= days; ++d) {
    CalendarCell cell;
    cell.blank = false;
    cell.day = d;
    // Only the day number is compared, so the map must hold this month's holidays alone.
    for (const auto& [date, name] : holidays) {
      if (date.Day() != d) continue;
      cell.holiday = name;
      break;
    }
    if (static_cast<std::size_t>(d) <= lunarDays.size()) {
      const LunisolarCalendar::Date& date = lunarDays[static_cast<std::size_t>(d - 1)];
      // The leap month is looked up by each day's own lunar year, because one Gregorian month can
      // span two of them.
      cell.rokuyo = std::string(Rokuyo(date, lunar.LeapMonthOfYear(date.year)));
    }
    cells.push_back(std::move(cell));
    const std::size_t p = cells.size();
    CalendarCell& added = cells.back();
    // p is the cell's position counted from 1, leading blanks included. If the 1st is a Wednesday,
    // three blanks precede it, the 4th is at 7 (Saturday) and the 5th at 8, where 8 % 7 = 1 marks
    // a Sunday.
    if (!added.holiday.empty() || p % kWeek == 1) {
      added.colour = CellColour::Red;
    } else if (p % kWeek == 0) {
      added.colour = CellColour::Blue;
    }
  }
  // 3 blanks and 31 days make 34 cells, filled up to 35; a full last week gets no extra row.
  if (trailing == TrailingBlanks::UpToAWeek && cells.size() % kWeek != 0)
    cells.resize(cells.size() + kWeek - cells.size() % kWeek);
  return cells;
}

}  // namespace nk
