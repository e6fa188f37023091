/*
 * Reads a 32-bit integer from narrow or UTF-16 text through one template, which trims, takes a
 * sign, then gathers digits with a range check at each step.
 */
#include "platform/text/IntParse.h"

#include <cstdint>
#include <limits>

namespace nk {
namespace {

// ASCII white space only; an ideographic space makes the parse fail.
template <class C>
bool IsSpace(C c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Both widths read the same way; UTF-16 text is read where it stands, without a copy.
template <class C>
std::optional<int> Parse(std::basic_string_view<C> text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;
  // The negative side reaches one further: "-2147483648" is read, "2147483648" is not.
  const std::uint64_t limit = negative ? std::uint64_t{1} << 31 : std::numeric_limits<int>::max();
  std::uint64_t magnitude = 0;
  for (C c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    magnitude = magnitude * 10 + static_cast<std::uint64_t>(c - '0');
    // Checking after every digit keeps the magnitude small, so the 64-bit product cannot overflow
    // however long the text is.
    if (magnitude > limit) return std::nullopt;
  }
  return negative ? static_cast<int>(-static_cast<std::int64_t>(magnitude)) : static_cast<int>(magnitude);
}

}  // namespace

std::optional<int> ParseInt32(std::string_view text) { return Parse(text); }

std::optional<int> ParseInt32(std::u16string_view text) { return Parse(text); }

}  // namespace nk
