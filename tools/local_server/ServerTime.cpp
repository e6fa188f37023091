/*
 * Converts between Unix seconds and fixed-width clock text by shifting the count nine hours and
 * then using plain calendar arithmetic, so no time zone data is consulted. Formatting adds the
 * shift; parsing checks the shape, then the ranges, and takes the shift off last.
 */
#include "tools/local_server/ServerTime.h"

#include <chrono>

#include <fmt/format.h>

namespace nk::localserver {

std::string FormatServerTime(std::int64_t unixSeconds) {
  using namespace std::chrono;
  // Unix second 0 becomes 1970-01-01 09:00:00.
  const sys_seconds at{seconds(unixSeconds + 9 * 3600)};
  // Rounding down, not toward zero, keeps the time of day non-negative before 1970: a shifted
  // count of -7600 is the day before, at 21:53:20.
  const auto day = floor<days>(at);
  const year_month_day date{day};
  const hh_mm_ss clock{at - day};
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", static_cast<int>(date.year()),
                     static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), clock.hours().count(),
                     clock.minutes().count(), clock.seconds().count());
}

std::optional<std::int64_t> ParseServerTime(std::string_view text) {
  using namespace std::chrono;
  // "yyyy-MM-dd HH:mm:ss": digits where the pattern has letters.
  constexpr std::string_view kPattern = "yyyy-MM-dd HH:mm:ss";
  // Must come first: the loop and number() index fixed positions without further bounds checks.
  if (text.size() != kPattern.size()) return std::nullopt;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool digit = text[i] >= '0' && text[i] <= '9';
    // The dash, space and colon sort below 'A', so they must match literally.
    const bool letter = kPattern[i] >= 'A' && kPattern[i] <= 'z';
    if (letter ? !digit : text[i] != kPattern[i]) return std::nullopt;
  }
  auto number = [&](std::size_t at, std::size_t length) {
    int value = 0;
    for (std::size_t i = at; i < at + length; ++i) value = value * 10 + (text[i] - '0');
    return value;
  };
  const year_month_day date{year(number(0, 4)), month(static_cast<unsigned>(number(5, 2))),
                            day(static_cast<unsigned>(number(8, 2)))};
  const int hour = number(11, 2), minute = number(14, 2), second = number(17, 2);
  // ok() refuses days such as 2023-02-29, which sys_days would otherwise roll over into March.
  if (!date.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
  const sys_seconds at = sys_days(date) + hours(hour) + minutes(minute) + seconds(second);
  return at.time_since_epoch().count() - 9 * 3600;
}

}  // namespace nk::localserver
