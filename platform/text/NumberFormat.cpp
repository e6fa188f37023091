/*
 * Formats integers and doubles by a short format text. ParseFormat reduces the format to a style
 * and a digit count, and the two TryFormatNumber overloads render it, returning none for a format
 * they do not take; FormatNumber turns that none into an exception. Integers are written from
 * their digits alone, while doubles go through FixedMagnitude for rounding or PlainDouble for the
 * shortest form. Signs are added last, so grouping and rounding work on bare magnitudes.
 */
#include "platform/text/NumberFormat.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

namespace nk {
namespace {

enum class Style { Plain, Fixed, Grouped, Decimal };

// digits is the minimum digit count for Decimal and the number of decimal places for Fixed and
// Grouped; Plain ignores it.
struct Spec {
  Style style = Style::Plain;
  int digits = 0;
};

std::optional<Spec> ParseFormat(std::string_view format) {
  if (format.empty()) return Spec{};
  if (format == "#,##0" || format == "#,#") return Spec{Style::Grouped, 0};
  // A run of zeros acts like D with that width: "000" turns 7 into "007". The empty format must be
  // handled earlier, as it would pass this test too.
  if (format.find_first_not_of('0') == std::string_view::npos) {
    return Spec{Style::Decimal, static_cast<int>(format.size())};
  }
  Style style;
  switch (format[0]) {
    case 'F':
    case 'f':
      style = Style::Fixed;
      break;
    case 'N':
    case 'n':
      style = Style::Grouped;
      break;
    case 'D':
    case 'd':
      style = Style::Decimal;
      break;
    default:
      return std::nullopt;
  }
  // A bare letter means two decimals for F and N, and no padding for D.
  if (format.size() == 1) return Spec{style, style == Style::Decimal ? 0 : 2};
  int digits = 0;
  for (char c : format.substr(1)) {
    // At most two digits may follow the letter, which caps the count at 99 and keeps the cut in
    // FixedMagnitude inside its expansion.
    if (c < '0' || c > '9' || format.size() > 3) return std::nullopt;
    digits = digits * 10 + (c - '0');
  }
  return Spec{style, digits};
}

// Expects digits without sign or point. A comma goes wherever a multiple of three digits remains:
// "1234567" gives "1,234,567". The i > 0 test keeps "123456" from starting with a comma.
std::string Group(std::string_view integerDigits) {
  std::string out;
  const std::size_t n = integerDigits.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) out += ',';
    out += integerDigits[i];
  }
  return out;
}

// |value| rounded to `decimals` places, half away from zero on its exact binary value: the
// exact decimal expansion is written out (every double has a finite one) and cut by hand.
std::string FixedMagnitude(double magnitude, int decimals) {
  // A double needs at most 1074 decimal places, so 1100 hold it exactly and fmt has nothing to
  // round.
  std::string exact = fmt::format("{:.1100f}", magnitude);
  const std::size_t point = exact.find('.');
  const std::size_t cut = point + 1 + static_cast<std::size_t>(decimals);
  // The first dropped digit decides alone: 0.125 to two places gives "0.13", while 1.005 gives
  // "1.00" because its binary value lies just below.
  const bool roundUp = exact[cut] >= '5';
  exact.resize(cut);
  if (decimals == 0) exact.resize(point);
  if (roundUp) {
    std::size_t i = exact.size();
    // Carries leftwards through nines, stepping over the point: 9.99 to one place is cut to "9.9",
    // becomes "0.0", then gains a leading 1 for "10.0".
    while (i > 0) {
      --i;
      if (exact[i] == '.') continue;
      if (exact[i] < '9') {
        ++exact[i];
        break;
      }
      exact[i] = '0';
      if (i == 0) exact.insert(exact.begin(), '1');
    }
  }
  return exact;
}

// The runtime's plain form of a double: the shortest round-trip digits, scientific from 1E+15
// up and from 1E-05 down.
std::string PlainDouble(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "∞" : "-∞";
  // Taken out first because the code below needs a nonzero digit to find. Negative zero also ends
  // here, without a sign.
  if (value == 0) return "0";
  // fmt's plain form is the shortest round-trip text; take its digits and decimal exponent.
  const std::string shortest = fmt::format("{}", std::fabs(value));
  const std::size_t e = shortest.find('e');
  const std::string mantissa = shortest.substr(0, e);
  int exponent = e == std::string::npos ? 0 : std::stoi(shortest.substr(e + 1));
  const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
  std::string digits;
  for (char c : mantissa) {
    if (c != '.') digits += c;
  }
  // For 0.00012 the point is at 1, so the exponent starts at 0; removing four leading zeros makes
  // it -4 and leaves "12".
  exponent += static_cast<int>(point) - 1;  // now the power of ten of digits[0]
  const std::size_t lead = digits.find_first_not_of('0');
  exponent -= static_cast<int>(lead);
  digits.erase(0, lead);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  std::string out = value < 0 ? "-" : "";
  // Exponent -4 is still written out, as "0.00012"; -5 gives a form such as "1.234E-05".
  if (exponent >= 15 || exponent < -4) {
    out += digits.substr(0, 1);
    if (digits.size() > 1) out += "." + digits.substr(1);
    return out + fmt::format("E{}{:02}", exponent < 0 ? '-' : '+', std::abs(exponent));
  }
  if (exponent < 0) return out + "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  const std::size_t integerDigits = static_cast<std::size_t>(exponent) + 1;
  // Restores zeros stripped above: 1500 has digits "15" and four integer places, so two zeros are
  // added.
  if (digits.size() <= integerDigits) return out + digits + std::string(integerDigits - digits.size(), '0');
  return out + digits.substr(0, integerDigits) + "." + digits.substr(integerDigits);
}

}  // namespace

std::optional<std::string> TryFormatNumber(std::int64_t value, std::string_view format) {
  const std::optional<Spec> spec = ParseFormat(format);
  if (!spec) return std::nullopt;
  // Unsigned negation also covers the lowest int64 value.
  const std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  const std::string sign = value < 0 ? "-" : "";
  switch (spec->style) {
    case Style::Plain:
      return fmt::format("{}", value);
    case Style::Decimal:
      // The sign stays outside the padding: -5 with D3 gives "-005".
      return sign + fmt::format("{:0{}}", magnitude, spec->digits);
    case Style::Fixed:
      // An integer has nothing to round, so its decimals are plain zeros: 1234 with F2 gives
      // "1234.00".
      return sign + fmt::format("{}", magnitude) + (spec->digits > 0 ? "." + std::string(spec->digits, '0') : "");
    case Style::Grouped:
      return sign + Group(fmt::format("{}", magnitude)) + (spec->digits > 0 ? "." + std::string(spec->digits, '0') : "");
  }
  return std::nullopt;
}

std::optional<std::string> TryFormatNumber(double value, std::string_view format) {
  const std::optional<Spec> spec = ParseFormat(format);
  if (!spec) return std::nullopt;
  switch (spec->style) {
    case Style::Plain:
      return PlainDouble(value);
    case Style::Decimal:
      // D and zero-run formats are for integers only; a double gets none.
      return std::nullopt;
    case Style::Fixed:
    case Style::Grouped:
      break;
  }
  // Must precede FixedMagnitude, which relies on finding a decimal point in the text.
  if (std::isnan(value) || std::isinf(value)) return PlainDouble(value);
  std::string digits = FixedMagnitude(std::fabs(value), spec->digits);
  if (spec->style == Style::Grouped) {
    const std::size_t point = std::min(digits.find('.'), digits.size());
    // Only the part before the point is grouped, so decimals never receive commas.
    digits = Group(std::string_view(digits).substr(0, point)) + digits.substr(point);
  }
  // A negative number that rounds to zero keeps no sign, as the runtime writes it.
  const bool negative = std::signbit(value) && digits.find_first_not_of("0.,") != std::string::npos;
  return (negative ? "-" : "") + digits;
}

std::string FormatNumber(std::int64_t value, std::string_view format) {
  std::optional<std::string> text = TryFormatNumber(value, format);
  if (!text) throw std::invalid_argument(fmt::format("bad number format \"{}\"", format));
  return *text;
}

std::string FormatNumber(double value, std::string_view format) {
  std::optional<std::string> text = TryFormatNumber(value, format);
  if (!text) throw std::invalid_argument(fmt::format("bad number format \"{}\"", format));
  return *text;
}

}  // namespace nk
