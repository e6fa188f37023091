// A date and time as the managed runtime keeps it: ticks of 100 ns since 0001-01-01 00:00
// in the proleptic Gregorian calendar, with a kind. Comparison and subtraction look at the
// ticks only, never at the kind. Results outside 0001-01-01 .. 9999-12-31 throw
// std::out_of_range, as the runtime does.
#pragma once

#include <compare>
#include <cstdint>

#include "platform/text/TimeSpan.h"

namespace nk {

enum class DateTimeKind { Unspecified, Utc, Local };
enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
 public:
  static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
  static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;

  // The empty date: 0001-01-01 00:00, Unspecified.
  constexpr DateTime() = default;
  explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond = 0,
           DateTimeKind kind = DateTimeKind::Unspecified);

  static DateTime MinValue() { return DateTime(); }
  static DateTime MaxValue() { return DateTime(kMaxTicks); }

  static DateTime FromUnixMicros(std::int64_t unixMicros, DateTimeKind kind = DateTimeKind::Utc);
  // Local time from a UTC instant and the zone's offset east of UTC.
  static DateTime LocalFromUnixMicros(std::int64_t unixMicros, int utcOffsetMinutes);
  // Microseconds since 1970-01-01 of the same wall reading (the kind is not looked at),
  // rounded toward negative infinity.
  std::int64_t ToUnixMicros() const;

  static bool IsLeapYear(int year);
  // Throws std::out_of_range for a month outside 1..12 or a year outside 1..9999.
  static int DaysInMonth(int year, int month);

  constexpr std::int64_t Ticks() const { return ticks_; }
  constexpr DateTimeKind Kind() const { return kind_; }
  DateTime WithKind(DateTimeKind kind) const { return DateTime(ticks_, kind); }

  int Year() const;
  int Month() const;
  int Day() const;
  int DayOfYear() const;
  DayOfWeek DayOfWeekValue() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  int Millisecond() const;
  // The date at 00:00, same kind.
  DateTime Date() const;
  TimeSpan TimeOfDay() const;

  // Real amounts are rounded to the nearest millisecond (half away from zero).
  DateTime AddDays(double days) const;
  DateTime AddHours(double hours) const;
  DateTime AddMinutes(double minutes) const;
  DateTime AddSeconds(double seconds) const;
  DateTime AddMilliseconds(double milliseconds) const;
  DateTime AddTicks(std::int64_t ticks) const;
  // Moves the month and keeps the day, clamped to the new month's length (Jan 31 + 1 = Feb 28/29).
  DateTime AddMonths(int months) const;
  DateTime AddYears(int years) const;

  DateTime operator+(TimeSpan span) const { return AddTicks(span.Ticks()); }
  DateTime operator-(TimeSpan span) const;
  TimeSpan operator-(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
  DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
  DateTime& operator-=(TimeSpan span) { return *this = *this - span; }

  friend bool operator==(DateTime a, DateTime b) { return a.ticks_ == b.ticks_; }
  friend std::strong_ordering operator<=>(DateTime a, DateTime b) { return a.ticks_ <=> b.ticks_; }

 private:
  struct Civil {
    int year, month, day;
  };
  Civil ToCivil() const;
  DateTime AddMillis(double value, double millisPerUnit) const;

  std::int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace nk
