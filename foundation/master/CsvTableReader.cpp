/*
 * Turns a CSV cell into a 32-bit integer. Short runs of plain digits take a quick path; other
 * cells are trimmed, checked for a sign and range-checked.
 */
#include "foundation/master/CsvTableReader.h"

namespace nk {
namespace {

bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

}  // namespace

std::int32_t CsvTableReader::ToInt(std::string_view cell) {
  // Most cells are a few plain digits.
  if (!cell.empty() && cell.size() <= 9) {
    // Nine digits reach at most 999999999, so this sum cannot overflow.
    std::int32_t value = 0;
    std::size_t i = 0;
    for (; i < cell.size() && cell[i] >= '0' && cell[i] <= '9'; ++i) value = value * 10 + (cell[i] - '0');
    if (i == cell.size()) return value;
  }
  std::size_t begin = 0, end = cell.size();
  while (begin < end && IsWhite(cell[begin])) ++begin;
  while (end > begin && IsWhite(cell[end - 1])) --end;
  std::string_view digits = cell.substr(begin, end - begin);
  bool negative = false;
  if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
    negative = digits.front() == '-';
    digits.remove_prefix(1);
  }
  // Reached by an empty or blank cell and by a sign alone.
  if (digits.empty()) throw MasterDataError(fmt::format("not an integer: \"{}\"", cell));
  std::int64_t value = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') throw MasterDataError(fmt::format("not an integer: \"{}\"", cell));
    value = value * 10 + (c - '0');
    // Checking at each digit stops a long cell before the 64-bit sum overflows. The limit is one
    // above INT32_MAX so that "-2147483648" passes here; "2147483648" is rejected after the loop.
    if (value > std::int64_t{INT32_MAX} + 1) throw MasterDataError(fmt::format("integer out of range: \"{}\"", cell));
  }
  if (negative) value = -value;
  if (value > INT32_MAX || value < INT32_MIN) throw MasterDataError(fmt::format("integer out of range: \"{}\"", cell));
  return static_cast<std::int32_t>(value);
}

}  // namespace nk
