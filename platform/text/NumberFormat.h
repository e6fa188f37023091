// Numbers as the runtime's invariant formats write them, never the machine's locale:
//   "F<n>"  fixed, n decimals (default 2)        "N<n>"  fixed with "," thousands groups
//   "D<n>"  integers only: zero-padded to n digits, sign in front
//   "#,##0" and "0", "00", ...: the custom forms of N0 and D<n> the app uses
// Rounding to the last shown digit is half away from zero on the exact value of the number
// (2.675 is stored as 2.67499..., so "F2" gives "2.67"). An empty format is the runtime's
// plain form (shortest text that reads back the same double).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace nk {

// nullopt for a format these helpers do not know (or "D" on a real number).
std::optional<std::string> TryFormatNumber(std::int64_t value, std::string_view format);
std::optional<std::string> TryFormatNumber(double value, std::string_view format);

// As TryFormatNumber; an unknown format throws std::invalid_argument.
std::string FormatNumber(std::int64_t value, std::string_view format);
std::string FormatNumber(double value, std::string_view format);
inline std::string FormatNumber(int value, std::string_view format) { return FormatNumber(std::int64_t{value}, format); }
inline std::string FormatNumber(float value, std::string_view format) { return FormatNumber(double{value}, format); }

}  // namespace nk
