// The Japanese lunisolar calendar (the old calendar of the rokuyō) of a Gregorian date: the
// lunar year, the lunar month as a running number 1 to 13 within its year (a leap month
// counts as a month of its own, right after the month it repeats), the day of the lunar
// month and of the lunar year, and the running number of a lunar year's leap month (0 when
// the year has none). Reckoned by ICU's "dangi" calendar, whose new moons and solar terms
// fall on the days of UTC+9, Japan's meridian, from 1961 on; ICU's "chinese" reckons at
// UTC+8, and a day whose new moon comes between 23:00 and 24:00 UTC+8 begins a lunar month
// a day apart in the two. One object holds one ICU calendar and the leap months it found;
// it is not shared between threads.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <unicode/uversion.h>

U_NAMESPACE_BEGIN
class Calendar;
U_NAMESPACE_END

namespace nk {

class LunisolarCalendar {
 public:
  struct Date {
    int year = 0;
    int month = 0;  // running, 1 to 13
    int day = 0;
    int dayOfYear = 0;
    bool leap = false;
  };

  // Throws std::runtime_error when ICU has no such calendar.
  LunisolarCalendar();
  ~LunisolarCalendar();
  LunisolarCalendar(const LunisolarCalendar&) = delete;
  LunisolarCalendar& operator=(const LunisolarCalendar&) = delete;

  // None for a date that is no Gregorian date.
  std::optional<Date> Of(int year, int month, int day);
  // The lunar dates of every day of a Gregorian month, in order (empty for no month): asks
  // ICU only where a lunar month begins, so a month page costs a few look-ups, not one a day.
  std::vector<Date> Month(int year, int month);
  // The running number of the leap month of the lunar year that holds the Gregorian date's
  // lunar new year, 0 when it has none.
  int LeapMonthOfYearOf(int year, int month, int day);
  // The same for a lunar year the calendar has already met (through Of or Month); 0 else.
  int LeapMonthOfYear(int lunarYear) const;

 private:
  // Days since 1970-01-01.
  std::optional<Date> AtDay(long long unixDay);
  int LeapMonthFrom(long long newYearUnixDay, int lunarYear);

  std::unique_ptr<icu::Calendar> calendar_;
  std::map<int, int> leapByYear_;
};

}  // namespace nk
