/*
 * Converts Gregorian dates to lunisolar ones by way of one ICU calendar object that is moved from
 * day to day. Of and Month turn dates into Unix day numbers, and AtDay reads the ICU fields and
 * renumbers the month using the year's leap month. LeapMonthFrom finds that leap month by stepping
 * through the lunar year and keeps it in leapByYear_, which the leap month queries read. Both
 * helpers reposition the shared calendar, so its fields must be read before the next move.
 */
#include "platform/text/LunisolarCalendar.h"

#include <chrono>
#include <stdexcept>

#include <unicode/calendar.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>

namespace nk {
namespace {

constexpr double kDayMilliseconds = 86400000.0;
// More months than a lunar year holds.
constexpr int kMaxMonths = 13;
constexpr int kShortestLunarMonth = 29;

// Days since 1970-01-01, so 1970-01-02 gives 1; a date such as February 30 gives none.
std::optional<long long> UnixDay(int year, int month, int day) {
  using namespace std::chrono;
  const year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                            std::chrono::day(static_cast<unsigned>(day))};
  if (month < 1 || day < 1 || !date.ok()) return std::nullopt;
  return sys_days(date).time_since_epoch().count();
}

}  // namespace

LunisolarCalendar::LunisolarCalendar() {
  UErrorCode status = U_ZERO_ERROR;
  // GMT makes a day number times the length of a day land on that same date. createInstance takes
  // ownership of the zone, hence the clone.
  calendar_.reset(icu::Calendar::createInstance(icu::TimeZone::getGMT()->clone(),
                                                icu::Locale("ja_JP@calendar=dangi"), status));
  // ICU may fall back to another calendar without an error, so the type is checked as well.
  if (U_FAILURE(status) || !calendar_ || std::string_view(calendar_->getType()) != "dangi")
    throw std::runtime_error("ICU has no dangi calendar");
}

LunisolarCalendar::~LunisolarCalendar() = default;

std::optional<LunisolarCalendar::Date> LunisolarCalendar::AtDay(long long unixDay) {
  UErrorCode status = U_ZERO_ERROR;
  // Noon, so that no rounding of the day's start moves the date.
  calendar_->setTime((static_cast<double>(unixDay) + 0.5) * kDayMilliseconds, status);
  Date date;
  date.year = calendar_->get(UCAL_EXTENDED_YEAR, status);
  const int month = calendar_->get(UCAL_MONTH, status) + 1;
  date.leap = calendar_->get(UCAL_IS_LEAP_MONTH, status) != 0;
  date.day = calendar_->get(UCAL_DATE, status);
  date.dayOfYear = calendar_->get(UCAL_DAY_OF_YEAR, status);
  if (U_FAILURE(status)) return std::nullopt;
  // Comes after all the reads because it may move the calendar. Day 100 with dayOfYear 30 puts the
  // lunar new year at day 71.
  const int leap = LeapMonthFrom(unixDay - (date.dayOfYear - 1), date.year);
  // A leap month follows the month it repeats; every month after it moves one on.
  date.month = month + (leap > 0 && (date.leap || month >= leap) ? 1 : 0);
  return date;
}

int LunisolarCalendar::LeapMonthFrom(long long newYearUnixDay, int lunarYear) {
  // A year without a leap month is stored as 0, so it is not walked again either.
  if (const auto found = leapByYear_.find(lunarYear); found != leapByYear_.end()) return found->second;
  UErrorCode status = U_ZERO_ERROR;
  calendar_->setTime((static_cast<double>(newYearUnixDay) + 0.5) * kDayMilliseconds, status);
  int leap = 0;
  for (int running = 1; running <= kMaxMonths && U_SUCCESS(status); ++running) {
    // A year of twelve months ends here, when the thirteenth step lands in the next lunar year.
    if (calendar_->get(UCAL_EXTENDED_YEAR, status) != lunarYear) break;
    if (calendar_->get(UCAL_IS_LEAP_MONTH, status) != 0) {
      leap = running;
      break;
    }
    calendar_->add(UCAL_MONTH, 1, status);
  }
  // A failed walk is not stored, so a later call tries again.
  if (U_FAILURE(status)) return 0;
  leapByYear_[lunarYear] = leap;
  return leap;
}

std::vector<LunisolarCalendar::Date> LunisolarCalendar::Month(int year, int month) {
  std::vector<Date> dates;
  const std::optional<long long> first = UnixDay(year, month, 1);
  if (!first) return dates;
  int days = 0;
  while (days < 31 && UnixDay(year, month, days + 1)) ++days;
  std::optional<Date> date;
  // If the 1st is lunar day 20, ICU is asked for the 1st, days 21 to 29 are counted up, and ICU is
  // asked again on the 11th, which is either a 30th or a new month's first day. Counting up may
  // keep year, month and leap, since the lunar month has not changed.
  for (int d = 0; d < days; ++d) {
    // A lunar month has 29 or 30 days: from its 29th on, ask ICU whether the next has begun.
    if (!date || date->day >= kShortestLunarMonth) {
      date = AtDay(*first + d);
      if (!date) return {};
    } else {
      ++date->day;
      ++date->dayOfYear;
    }
    dates.push_back(*date);
  }
  return dates;
}

std::optional<LunisolarCalendar::Date> LunisolarCalendar::Of(int year, int month, int day) {
  const std::optional<long long> unixDay = UnixDay(year, month, day);
  if (!unixDay) return std::nullopt;
  return AtDay(*unixDay);
}

// Looks only in the map, so 0 means either no leap month or a year not yet met.
int LunisolarCalendar::LeapMonthOfYear(int lunarYear) const {
  const auto found = leapByYear_.find(lunarYear);
  return found == leapByYear_.end() ? 0 : found->second;
}

int LunisolarCalendar::LeapMonthOfYearOf(int year, int month, int day) {
  const std::optional<Date> date = Of(year, month, day);
  // Of has already made AtDay look up this lunar year, so the map is read after that.
  return date ? leapByYear_[date->year] : 0;
}

}  // namespace nk
