// The month page of both calendars: blank cells before the 1st (the week starts on Sunday),
// one cell per day with its rokuyō label and holiday name, red for a holiday or a Sunday,
// blue for a Saturday (a holiday on a Saturday is red), and, on bath pages, blanks after the
// last day up to a full week (28, 35 or 42 cells).
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/DateTime.h"

namespace nk {

class LunisolarCalendar;

enum class CellColour { Plain, Red, Blue };
enum class TrailingBlanks { UpToAWeek, None };

struct CalendarCell {
  bool blank = true;
  int day = 0;
  std::string rokuyo;
  std::string holiday;
  CellColour colour = CellColour::Plain;
};

// 31, 30, or for February 29 in a year divisible by 4 (exact for the years the screens
// show, which hold no century year) and 28; 0 for a month outside 1 to 12.
int DaysOfMonth(int year, int month);
// The weekday of the 1st, Sunday 0 to Saturday 6.
int FirstWeekday(int year, int month);

// The label of the six-day cycle for a Gregorian date: (lunar month + lunar day) mod 6 into
// 大安 赤口 先勝 友引 先負 仏滅, where a leap month takes the number of the month it repeats and
// the months after it their usual numbers. Empty for a date the calendar cannot answer.
std::string_view RokuyoOf(LunisolarCalendar& lunar, int year, int month, int day);

// holidays: the month's holidays by date, as the holiday table gives them.
std::vector<CalendarCell> BuildMonthCells(int year, int month, const std::map<DateTime, std::string>& holidays,
                                          LunisolarCalendar& lunar, TrailingBlanks trailing);

}  // namespace nk
