/*
 * Checks the cells of a month's page in three respects: how blanks pad it to whole weeks, which
 * colour each day gets, and which rokuyo label a date bears. A page is a flat list in rows of
 * seven starting on Sunday, so a cell's index modulo 7 is its weekday, and both the padding and
 * the colours rest on that. The labels are checked by calling RokuyoOf directly, with a
 * LunisolarCalendar turning the date into a lunar month and day.
 */
#include "life_tools/calendar/MonthGrid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text/LunisolarCalendar.h"

namespace nk {
namespace {

// Counts the unbroken run of blanks at one end of the page and stops at the first real day. A list
// of blanks alone would count in full from either end.
int Blanks(const std::vector<CalendarCell>& cells, bool leading) {
  int n = 0;
  if (leading) {
    for (const CalendarCell& c : cells) {
      if (!c.blank) break;
      ++n;
    }
    return n;
  }
  for (auto it = cells.rbegin(); it != cells.rend() && it->blank; ++it) ++n;
  return n;
}

// The leading blanks equal the weekday of the 1st with Sunday as 0. August 2020 starts on a
// Saturday: 6 blanks and 31 days make 37 cells, and 5 more reach 42, six full rows.
TEST(MonthGrid, PagesHaveTheirBlanksAndWholeWeeks) {
  struct Case {
    int year, month;
    int leading, days, trailing;
  };
  const Case cases[] = {
      {2026, 2, 0, 28, 0},  // starts on a Sunday: four rows exactly
      {2020, 8, 6, 31, 5},  // starts on a Saturday: six rows
      {2024, 2, 4, 29, 2},  // a leap February from a Thursday
      {2019, 12, 0, 31, 4},
      {2049, 12, 3, 31, 1},
  };
  LunisolarCalendar lunar;
  for (const Case& c : cases) {
    const std::vector<CalendarCell> cells = BuildMonthCells(c.year, c.month, {}, lunar, TrailingBlanks::UpToAWeek);
    EXPECT_EQ(Blanks(cells, true), c.leading) << c.year << "-" << c.month;
    EXPECT_EQ(Blanks(cells, false), c.trailing) << c.year << "-" << c.month;
    EXPECT_EQ(static_cast<int>(cells.size()), c.leading + c.days + c.trailing) << c.year << "-" << c.month;
    EXPECT_EQ(cells.size() % 7, 0u);
    // Day 1 sits right after the leading blanks, so day d is at index leading + d - 1.
    EXPECT_EQ(cells[static_cast<std::size_t>(c.leading)].day, 1);
  }
  EXPECT_EQ(BuildMonthCells(2020, 8, {}, lunar, TrailingBlanks::None).size(), 37u) << "mission pages end on the last day";
  // A month outside the year yields an empty page and, as month 0 shows below, a length of 0 days.
  EXPECT_TRUE(BuildMonthCells(2020, 13, {}, lunar, TrailingBlanks::UpToAWeek).empty());
  EXPECT_EQ(DaysOfMonth(2024, 2), 29);
  EXPECT_EQ(DaysOfMonth(2025, 2), 28);
  EXPECT_EQ(DaysOfMonth(2025, 0), 0);
}

TEST(MonthGrid, SundaysAndHolidaysAreRedSaturdaysBlue) {
  LunisolarCalendar lunar;
  // May 2025 starts on a Thursday; the 3rd, a holiday, is a Saturday.
  const std::map<DateTime, std::string> holidays = {{DateTime(2025, 5, 3, 0, 0, 0), "憲法記念日"},
                                                    {DateTime(2025, 5, 6, 0, 0, 0), "振替休日"}};
  // Four blanks come before Thursday the 1st, so the 3rd is cell 6, in the Saturday column, and
  // the 6th is cell 9, a Tuesday that only its holiday can colour.
  const std::vector<CalendarCell> cells = BuildMonthCells(2025, 5, holidays, lunar, TrailingBlanks::UpToAWeek);
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const CalendarCell& c = cells[i];
    // Blanks are tested before the column rule: cell 0 lies in the Sunday column and must still be
    // plain.
    if (c.blank) {
      EXPECT_EQ(c.colour, CellColour::Plain) << i;
      continue;
    }
    const bool holiday = c.day == 3 || c.day == 6;
    EXPECT_EQ(c.holiday.empty(), !holiday) << c.day;
    // The order of the choices matters: a holiday outranks the weekday, or the 3rd would turn out
    // blue.
    const CellColour expected = holiday || i % 7 == 0 ? CellColour::Red : i % 7 == 6 ? CellColour::Blue : CellColour::Plain;
    EXPECT_EQ(c.colour, expected) << c.day;
  }
  EXPECT_EQ(cells[4 + 2].holiday, "憲法記念日");
  EXPECT_EQ(cells[4 + 2].colour, CellColour::Red) << "a holiday on a Saturday is red";
}

TEST(MonthGrid, RokuyoFollowsTheLunarMonthAndDay) {
  struct Case {
    int y, m, d;
    const char* label;
    const char* what;
  };
  // The labels follow the lunar month plus day, modulo 6, a leap month counting as the month it
  // repeats: 0 大安, 1 赤口, 2 先勝, 3 友引, 4 先負, 5 仏滅. For 4/30 the sum 34 leaves 4, 先負. The new moons
  // just after midnight pin the time zone: 24 February 2020 as 2/1 leaves 3, 友引, but as 2/2 it
  // would leave 4, 先負.
  const Case cases[] = {
      {2020, 1, 25, "先勝", "1/1"},
      {2020, 2, 24, "友引", "2/1, a new moon at 00:32 UTC+9 (UTC+8 reckons 2/2)"},
      {2020, 5, 22, "先負", "4/30"},
      {2020, 5, 23, "仏滅", "閏4/1 counts as 4/1"},
      {2020, 6, 21, "大安", "5/1, after the leap month"},
      {2023, 3, 22, "友引", "閏2/1"},
      {2023, 4, 20, "先負", "3/1"},
      {2023, 5, 20, "仏滅", "4/1, a new moon at 00:53 UTC+9"},
      {2025, 7, 25, "赤口", "閏6/1"},
      {2026, 10, 11, "先負", "9/1, a new moon at 00:50 UTC+9"},
      {2027, 2, 7, "先勝", "1/1: New Year a day after UTC+8's"},
      {2033, 12, 22, "大安", "閏11/1"},
      {2024, 2, 10, "先勝", "1/1"},
      {2024, 2, 11, "友引", "1/2"},
  };
  LunisolarCalendar lunar;
  for (const Case& c : cases)
    EXPECT_EQ(RokuyoOf(lunar, c.y, c.m, c.d), c.label) << c.y << "-" << c.m << "-" << c.d << " " << c.what;
}

}  // namespace
}  // namespace nk
