/*
 * Reads a month and day out of loose text: Parse skips whatever stands around the digits and hands
 * the pair to Valid, which has the last word.
 */
#include "characters/MonthDay.h"

#include <array>

namespace nk {

bool MonthDay::Valid() const {
  // The month is tested first, so the table index stays within 0 to 11.
  static constexpr std::array<int, 12> kDays = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month >= 1 && month <= 12 && day >= 1 && day <= kDays[static_cast<std::size_t>(month - 1)];
}

std::optional<MonthDay> MonthDay::Parse(std::string_view text) {
  std::array<int, 2> numbers{};
  std::size_t found = 0;
  std::size_t i = 0;
  while (i < text.size() && found < numbers.size()) {
    if (text[i] < '0' || text[i] > '9') {
      ++i;
      continue;
    }
    int value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
      // Tested before each digit is added, so value cannot overflow; "1231" gives none at its
      // fourth digit, with value at 123.
      if (value > 100) return std::nullopt;
      value = value * 10 + (text[i] - '0');
    }
    numbers[found++] = value;
  }
  if (found < numbers.size()) return std::nullopt;
  const MonthDay date{numbers[0], numbers[1]};
  if (!date.Valid()) return std::nullopt;
  return date;
}

}  // namespace nk
