/*
 * Pins down calendar arithmetic on a count of 100-nanosecond ticks that starts at 0001-01-01, and
 * the spans between such dates. Tables of known dates are checked both ways: fields to ticks and
 * ticks back to fields. Later tests cover the steps that need a rule, such as clamped month ends,
 * rounding of real amounts, flooring of Unix time and the exceptions at the ends of the range.
 * Current time comes from a manual clock, so results do not depend on the machine's date or zone.
 */
#include "platform/text/DateTime.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/core/Clock.h"
#include "platform/core/Now.h"

namespace nk {
namespace {

TEST(DateTime, CalendarFieldsFromTicks) {
  // The day of the year separates leap from common years: 1 March 1900 is 31 + 28 + 1 = 60, while
  // 29 February 2000 is 31 + 29 = 60 as well.
  struct Case {
    int year, month, day;
    std::int64_t ticks;
    DayOfWeek weekday;
    int dayOfYear;
  };
  const Case cases[] = {
      {1, 1, 1, 0, DayOfWeek::Monday, 1},
      {1900, 3, 1, 599317056000000000, DayOfWeek::Thursday, 60},
      {1970, 1, 1, 621355968000000000, DayOfWeek::Thursday, 1},
      {2000, 2, 29, 630873792000000000, DayOfWeek::Tuesday, 60},
      {2024, 5, 3, 638502912000000000, DayOfWeek::Friday, 124},
      {2024, 12, 31, 638712000000000000, DayOfWeek::Tuesday, 366},
      {2026, 1, 1, 639028224000000000, DayOfWeek::Thursday, 1},
      {9999, 12, 31, 3155378112000000000, DayOfWeek::Friday, 365},
  };
  for (const Case& c : cases) {
    const DateTime date(c.year, c.month, c.day);
    EXPECT_EQ(date.Ticks(), c.ticks) << c.year;
    // The last millisecond of the day must still give the same date, so a conversion that rounds
    // up instead of cutting off the time part fails here.
    const DateTime fromTicks(c.ticks + TimeSpan::FromParts(0, 23, 59, 59, 999).Ticks());
    EXPECT_EQ(fromTicks.Year(), c.year);
    EXPECT_EQ(fromTicks.Month(), c.month) << c.year;
    EXPECT_EQ(fromTicks.Day(), c.day) << c.year;
    EXPECT_EQ(fromTicks.DayOfWeekValue(), c.weekday) << c.year;
    EXPECT_EQ(fromTicks.DayOfYear(), c.dayOfYear) << c.year;
    EXPECT_EQ(fromTicks.Hour(), 23);
    EXPECT_EQ(fromTicks.Minute(), 59);
    EXPECT_EQ(fromTicks.Second(), 59);
    EXPECT_EQ(fromTicks.Millisecond(), 999);
    EXPECT_EQ(fromTicks.Date(), date);
  }
}

TEST(DateTime, LeapYearsAndMonthLengths) {
  // Both century rules are covered: 1900 and 2100 divide by 100 but not by 400 and are common
  // years, 2000 and 2400 divide by 400 and are leap years.
  const std::pair<int, bool> years[] = {{1, false}, {4, true}, {1900, false}, {2000, true},
                                        {2023, false}, {2024, true}, {2100, false}, {2400, true}};
  for (auto [year, leap] : years) EXPECT_EQ(DateTime::IsLeapYear(year), leap) << year;
  struct Case {
    int year, month, days;
  };
  for (const Case& c : {Case{2024, 2, 29}, Case{2023, 2, 28}, Case{1900, 2, 28}, Case{2000, 2, 29},
                        Case{2024, 4, 30}, Case{2024, 1, 31}, Case{2024, 12, 31}, Case{2024, 11, 30}}) {
    EXPECT_EQ(DateTime::DaysInMonth(c.year, c.month), c.days) << c.year << "-" << c.month;
  }
  EXPECT_THROW(DateTime::DaysInMonth(2024, 13), std::out_of_range);
  EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
  // Hours run from 0 to 23, so 24 is refused rather than carried into the next day.
  EXPECT_THROW(DateTime(2024, 1, 1, 24, 0, 0), std::out_of_range);
}

TEST(DateTime, AddMonthsClampsTheDayAndKeepsTheTime) {
  struct Case {
    DateTime from;
    int months;
    DateTime expected;
  };
  // The day is cut to the length of the target month: 31 January plus one month is 29 February in
  // 2024 and 28 February in 2023. Going back 13 months from January 2024 crosses two year ends and
  // lands in December 2022.
  const Case cases[] = {
      {DateTime(2024, 1, 31), 1, DateTime(2024, 2, 29)},
      {DateTime(2023, 1, 31), 1, DateTime(2023, 2, 28)},
      {DateTime(2024, 3, 31), -1, DateTime(2024, 2, 29)},
      {DateTime(2024, 5, 31), 1, DateTime(2024, 6, 30)},
      {DateTime(2024, 12, 15), 1, DateTime(2025, 1, 15)},
      {DateTime(2024, 1, 15), -1, DateTime(2023, 12, 15)},
      {DateTime(2024, 1, 15), -13, DateTime(2022, 12, 15)},
      {DateTime(2024, 2, 29), 12, DateTime(2025, 2, 28)},
      {DateTime(2024, 2, 29, 13, 45, 10, 250), 1, DateTime(2024, 3, 29, 13, 45, 10, 250)},
  };
  for (const Case& c : cases) EXPECT_EQ(c.from.AddMonths(c.months), c.expected) << c.months;
  EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
  EXPECT_EQ(DateTime(2024, 2, 29).AddYears(4), DateTime(2028, 2, 29));
  // A default date sits at the lower end of the range, so any step back from it throws, just as a
  // step past December 9999 does.
  EXPECT_THROW(DateTime().AddMonths(-1), std::out_of_range);
  EXPECT_THROW(DateTime(9999, 12, 1).AddMonths(1), std::out_of_range);
  EXPECT_THROW(DateTime(9999, 12, 31).AddDays(1), std::out_of_range);
  EXPECT_THROW(DateTime().AddSeconds(-1), std::out_of_range);
}

TEST(DateTime, RealAmountsRoundToMilliseconds) {
  const DateTime start(2024, 5, 1);
  struct Case {
    double seconds;
    std::int64_t ticks;
  };
  // Amounts go to the nearest millisecond, 10000 ticks, with halves away from zero: 0.0004 s is
  // 0.4 ms and vanishes, 0.0005 s becomes 1 ms and -0.0005 s becomes -1 ms.
  for (const Case& c : {Case{0.0004, 0}, Case{0.0005, 10000}, Case{-0.0005, -10000}, Case{1.5, 15000000},
                        Case{-90, -900000000}}) {
    EXPECT_EQ((start.AddSeconds(c.seconds) - start).Ticks(), c.ticks) << c.seconds;
  }
  EXPECT_EQ(start.AddDays(1.5), DateTime(2024, 5, 2, 12, 0, 0));
  EXPECT_EQ(start.AddHours(-1), DateTime(2024, 4, 30, 23, 0, 0));
  EXPECT_EQ(start.AddMinutes(61), DateTime(2024, 5, 1, 1, 1, 0));
}

TEST(DateTime, ComparisonAndDifferenceIgnoreTheKind) {
  const DateTime utc(2024, 5, 1, 0, 0, 0, 0, DateTimeKind::Utc);
  const DateTime local(2024, 5, 1, 0, 0, 0, 0, DateTimeKind::Local);
  // Equality looks at the ticks alone; no zone conversion takes place between the two kinds.
  EXPECT_EQ(utc, local);
  EXPECT_LT(utc, utc.AddTicks(1));
  // 2024 has a 29 February between these dates, 2023 does not, hence two days against one.
  EXPECT_EQ((DateTime(2024, 3, 1) - DateTime(2024, 2, 28)).TotalDays(), 2);
  EXPECT_EQ((DateTime(2023, 3, 1) - DateTime(2023, 2, 28)).TotalDays(), 1);
  EXPECT_EQ((utc + TimeSpan::FromHours(1)).Kind(), DateTimeKind::Utc);
}

TEST(DateTime, UnixMicrosAndTheClock) {
  EXPECT_EQ(DateTime::FromUnixMicros(0), DateTime(1970, 1, 1));
  EXPECT_EQ(DateTime::FromUnixMicros(0).Kind(), DateTimeKind::Utc);
  EXPECT_EQ(DateTime(1969, 12, 31, 23, 59, 59).ToUnixMicros(), -1000000);
  // Ten ticks make a microsecond, so one tick before the epoch is -0.1 and floors to -1, while 15
  // ticks after it are 1.5 and floor to 1.
  EXPECT_EQ(DateTime(DateTime::kUnixEpochTicks - 1).ToUnixMicros(), -1);  // floors, never toward zero
  EXPECT_EQ(DateTime(DateTime::kUnixEpochTicks + 15).ToUnixMicros(), 1);
  const std::int64_t micros = 1714557600123456;  // 2024-05-01 10:00:00.123456 UTC
  EXPECT_EQ(DateTime::FromUnixMicros(micros).ToUnixMicros(), micros);

  ManualClock clock;  // 2026-01-01 00:00 UTC, nine hours east
  EXPECT_EQ(UtcNow(clock), DateTime(2026, 1, 1));
  EXPECT_EQ(LocalNow(clock), DateTime(2026, 1, 1, 9, 0, 0));
  EXPECT_EQ(LocalNow(clock).Kind(), DateTimeKind::Local);
  // Midnight UTC less five hours falls on the previous day, in the previous year.
  clock.SetUtcOffsetMinutes(-5 * 60);
  EXPECT_EQ(LocalNow(clock), DateTime(2025, 12, 31, 19, 0, 0));
  clock.Advance(90.25);
  EXPECT_EQ(LocalNow(clock), DateTime(2025, 12, 31, 19, 1, 30, 250));
}

TEST(TimeSpan, PartsAreComponentsAndTotalsAreTheWholeSpan) {
  struct Case {
    TimeSpan span;
    int days, hours, minutes, seconds, milliseconds;
    double totalSeconds;
  };
  // Each component carries the sign of the whole span: -3610 seconds is -1 hour and -10 seconds,
  // not -2 hours and a positive rest. Minus two days plus one minute is -172740 seconds, read as
  // -1 day, -23 hours and -59 minutes.
  const Case cases[] = {
      {TimeSpan::FromParts(1, 2, 3, 4, 5), 1, 2, 3, 4, 5, 93784.005},
      {TimeSpan::FromSeconds(90.5), 0, 0, 1, 30, 500, 90.5},
      {TimeSpan::FromHours(25), 1, 1, 0, 0, 0, 90000},
      {TimeSpan::FromSeconds(3610), 0, 1, 0, 10, 0, 3610},
      {-TimeSpan::FromSeconds(3610), 0, -1, 0, -10, 0, -3610},
      {TimeSpan::FromMilliseconds(-1500), 0, 0, 0, -1, -500, -1.5},
      {TimeSpan::FromParts(-2, 0, 0, 0) + TimeSpan::FromMinutes(1), -1, -23, -59, 0, 0, -172740},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.totalSeconds);
    EXPECT_EQ(c.span.Days(), c.days);
    EXPECT_EQ(c.span.Hours(), c.hours);
    EXPECT_EQ(c.span.Minutes(), c.minutes);
    EXPECT_EQ(c.span.Seconds(), c.seconds);
    EXPECT_EQ(c.span.Milliseconds(), c.milliseconds);
    EXPECT_DOUBLE_EQ(c.span.TotalSeconds(), c.totalSeconds);
    EXPECT_DOUBLE_EQ(c.span.TotalMinutes(), c.totalSeconds / 60);
  }
  EXPECT_EQ(TimeSpan::FromSeconds(0.0004).Ticks(), 0);  // whole milliseconds, half away from zero
  EXPECT_EQ(TimeSpan::FromSeconds(-0.0005).Ticks(), -10000);
  EXPECT_EQ((-TimeSpan::FromMinutes(3)).Duration(), TimeSpan::FromMinutes(3));
  EXPECT_THROW(TimeSpan::FromDays(1e300), std::overflow_error);
  // Sums beyond 64 bits throw instead of wrapping round to a negative span.
  EXPECT_THROW(TimeSpan(INT64_MAX) + TimeSpan(1), std::overflow_error);
}

}  // namespace
}  // namespace nk
