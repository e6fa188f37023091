/*
 * Converts between a single tick count and calendar fields, and does date arithmetic on that
 * count. Calendar dates become day numbers through DaysFromCivil and come back through ToCivil;
 * the time of day is the remainder within a day. Results of arithmetic pass through the tick
 * constructor, whose range check keeps ticks between 0 and kMaxTicks, so the divisions and
 * remainders here work on non-negative values. Arithmetic carries the kind along unchanged.
 */
#include "platform/text/DateTime.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace nk {
namespace {

constexpr std::int64_t kDaysTo1970 = 719'162;  // days from 0001-01-01 to 1970-01-01

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
std::int64_t DaysFromCivil(int y, int m, int d) {
  // Years are counted from March, which puts the leap day last; January and February belong to the
  // year before.
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  // With March as month 0, (153 * month + 2) / 5 is the number of days before that month: 0 for
  // March, 31 for April, 306 for January.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // An era is 400 years, or 146097 days, and 719468 is the day number of 1970-01-01 counted from
  // 0000-03-01. That date has era 4, yoe 369 and doe 135080, so the result is 0.
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void CheckTicks(std::int64_t ticks) {
  if (ticks < 0 || ticks > DateTime::kMaxTicks) throw std::out_of_range("DateTime out of range");
}

std::int64_t DateTicks(int year, int month, int day) {
  // Year and month are checked first because the day's limit depends on both.
  if (year < 1 || year > 9999 || month < 1 || month > 12) throw std::out_of_range("DateTime out of range");
  if (day < 1 || day > DateTime::DaysInMonth(year, month)) throw std::out_of_range("DateTime out of range");
  return (DaysFromCivil(year, month, day) + kDaysTo1970) * TimeSpan::kTicksPerDay;
}

}  // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) { CheckTicks(ticks); }

DateTime::DateTime(int year, int month, int day, DateTimeKind kind)
    : ticks_(DateTicks(year, month, day)), kind_(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, DateTimeKind kind)
    : kind_(kind) {
  // Hour 24 and second 60 are refused, so the time part always stays below one day and cannot
  // carry into the date.
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
      millisecond > 999) {
    throw std::out_of_range("DateTime out of range");
  }
  ticks_ = DateTicks(year, month, day) + TimeSpan::FromParts(0, hour, minute, second, millisecond).Ticks();
}

DateTime DateTime::FromUnixMicros(std::int64_t unixMicros, DateTimeKind kind) {
  // The limits are in microseconds so that the check comes before the multiplication by 10, which
  // could otherwise overflow.
  constexpr std::int64_t kMinMicros = -kUnixEpochTicks / 10, kMaxMicros = (kMaxTicks - kUnixEpochTicks) / 10;
  if (unixMicros < kMinMicros || unixMicros > kMaxMicros) throw std::out_of_range("DateTime out of range");
  return DateTime(kUnixEpochTicks + unixMicros * 10, kind);
}

DateTime DateTime::LocalFromUnixMicros(std::int64_t unixMicros, int utcOffsetMinutes) {
  // Both the UTC instant and the shifted result must be in range, so an instant close to either
  // limit can throw because of its offset.
  return FromUnixMicros(unixMicros, DateTimeKind::Utc).AddTicks(std::int64_t{utcOffsetMinutes} * TimeSpan::kTicksPerMinute).WithKind(DateTimeKind::Local);
}

std::int64_t DateTime::ToUnixMicros() const {
  const std::int64_t t = ticks_ - kUnixEpochTicks;
  // Plain division would round toward zero before 1970. Adding 9 first rounds down: -1 tick gives
  // -1 microsecond, -10 gives -1 and -11 gives -2.
  return t >= 0 ? t / 10 : -((-t + 9) / 10);
}

bool DateTime::IsLeapYear(int year) {
  if (year < 1 || year > 9999) throw std::out_of_range("year out of range");
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DateTime::DaysInMonth(int year, int month) {
  if (month < 1 || month > 12) throw std::out_of_range("month out of range");
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// The inverse of DaysFromCivil: days are recounted from 0000-03-01, then split into era, year of
// era, day of year and month.
DateTime::Civil DateTime::ToCivil() const {
  const std::int64_t z = ticks_ / TimeSpan::kTicksPerDay - kDaysTo1970 + 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // Takes out the leap days passed so far, so that dividing by 365 gives a year from 0 to 399. The
  // last term keeps the era's final day, 146096, in year 399.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  // January and February close the March-based year, so their calendar year is one higher.
  const int year = static_cast<int>(yoe + era * 400) + (month <= 2);
  return {year, month, day};
}

int DateTime::Year() const { return ToCivil().year; }
int DateTime::Month() const { return ToCivil().month; }
int DateTime::Day() const { return ToCivil().day; }

int DateTime::DayOfYear() const {
  const Civil c = ToCivil();
  return static_cast<int>((ticks_ - DateTicks(c.year, 1, 1)) / TimeSpan::kTicksPerDay) + 1;
}

// Day 0 maps to 1, Monday in the enum. For 1970-01-01, (719162 + 1) % 7 is 4, Thursday.
DayOfWeek DateTime::DayOfWeekValue() const {
  // 0001-01-01 was a Monday.
  return static_cast<DayOfWeek>((ticks_ / TimeSpan::kTicksPerDay + 1) % 7);
}

int DateTime::Hour() const { return static_cast<int>(ticks_ / TimeSpan::kTicksPerHour % 24); }
int DateTime::Minute() const { return static_cast<int>(ticks_ / TimeSpan::kTicksPerMinute % 60); }
int DateTime::Second() const { return static_cast<int>(ticks_ / TimeSpan::kTicksPerSecond % 60); }
int DateTime::Millisecond() const { return static_cast<int>(ticks_ / TimeSpan::kTicksPerMillisecond % 1000); }

DateTime DateTime::Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::kTicksPerDay, kind_); }
TimeSpan DateTime::TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::kTicksPerDay); }

DateTime DateTime::AddMillis(double value, double millisPerUnit) const {
  // NaN would fail both comparisons of the range check below and reach the integer cast, which is
  // undefined for it.
  if (std::isnan(value)) throw std::out_of_range("DateTime out of range");
  // The cast below truncates toward zero, so adding a half with the value's sign rounds to
  // nearest: -1.5 ms becomes -2.0, then -2.
  const double millis = value * millisPerUnit + (value >= 0 ? 0.5 : -0.5);
  constexpr double kMaxMillis = static_cast<double>(kMaxTicks / TimeSpan::kTicksPerMillisecond);
  // Also turns away infinities, and keeps the cast and the multiplication to ticks within 64 bits.
  if (millis <= -kMaxMillis || millis >= kMaxMillis) throw std::out_of_range("DateTime out of range");
  return AddTicks(static_cast<std::int64_t>(millis) * TimeSpan::kTicksPerMillisecond);
}

DateTime DateTime::AddDays(double days) const { return AddMillis(days, 86'400'000.0); }
DateTime DateTime::AddHours(double hours) const { return AddMillis(hours, 3'600'000.0); }
DateTime DateTime::AddMinutes(double minutes) const { return AddMillis(minutes, 60'000.0); }
DateTime DateTime::AddSeconds(double seconds) const { return AddMillis(seconds, 1000.0); }
DateTime DateTime::AddMilliseconds(double milliseconds) const { return AddMillis(milliseconds, 1.0); }

DateTime DateTime::AddTicks(std::int64_t ticks) const {
  std::int64_t sum;
  // Catches 64-bit overflow; the constructor then rejects sums that fit but lie outside the
  // calendar.
  if (__builtin_add_overflow(ticks_, ticks, &sum)) throw std::out_of_range("DateTime out of range");
  return DateTime(sum, kind_);
}

DateTime DateTime::operator-(TimeSpan span) const {
  std::int64_t difference;
  // Subtracts directly, as negating the smallest 64-bit span for AddTicks would overflow.
  if (__builtin_sub_overflow(ticks_, span.Ticks(), &difference)) throw std::out_of_range("DateTime out of range");
  return DateTime(difference, kind_);
}

DateTime DateTime::AddMonths(int months) const {
  if (months < -120000 || months > 120000) throw std::out_of_range("DateTime out of range");
  const Civil c = ToCivil();
  // Counts months from year 0, so year carries fall out of the division. 2023-01-31 plus 1 gives
  // 24277: year 2023, month 2, and the day is cut to 28.
  const int index = c.year * 12 + (c.month - 1) + months;  // no overflow within the bound above
  const int year = index / 12, month = index % 12 + 1;
  // An index below 12 lies before year 1. Negative ones, whose remainder would give a wrong month,
  // stop here too, before DaysInMonth sees them.
  if (index < 12 || year > 9999) throw std::out_of_range("DateTime out of range");
  const int day = std::min(c.day, DaysInMonth(year, month));
  return DateTime(DateTicks(year, month, day) + ticks_ % TimeSpan::kTicksPerDay, kind_);
}

DateTime DateTime::AddYears(int years) const {
  // Keeps years * 12 within the bound AddMonths accepts. February 29 moved to a common year
  // becomes February 28.
  if (years < -10000 || years > 10000) throw std::out_of_range("DateTime out of range");
  return AddMonths(years * 12);
}

}  // namespace nk
