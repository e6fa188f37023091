// A day of the year as the home talk compares dates: a month and a day of month, compared as
// the pair (so 11 January and 1 November are different days), with the code the talk keys
// spell it by (month then day, no leading zeros: 1 January is "11", 31 October "1031").
#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace nk {

struct MonthDay {
  int month = 0;
  int day = 0;

  auto operator<=>(const MonthDay&) const = default;
  std::string Code() const { return std::to_string(month) + std::to_string(day); }
  // A real day of some year (29 February included).
  bool Valid() const;
  // "4/12", "03/15", "12-22" or "12月22日": the first two runs of digits as month and day;
  // none unless they make a valid day.
  static std::optional<MonthDay> Parse(std::string_view text);
};

}  // namespace nk
