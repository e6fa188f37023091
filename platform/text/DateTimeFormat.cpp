/*
 * Turns dates and time spans into text, and text into dates, by walking a pattern. WalkPattern
 * splits the pattern into literals and runs of one field letter; FormatDateTime gives it callbacks
 * that append to a string, ParseDateTimeExact gives it callbacks that consume the input, so quotes
 * and escapes read alike in both directions. ParseDateTime builds on the exact parser, trying
 * fixed patterns and adding the time to the date. A malformed pattern makes formatting throw,
 * while parsing returns none.
 */
#include "platform/text/DateTimeFormat.h"

#include <fmt/format.h>

#include <array>
#include <cstdint>
#include <stdexcept>

namespace nk {
namespace {

// Indexed by DayOfWeekValue(), so the order must stay Sunday first.
constexpr std::array<std::string_view, 7> kJapaneseWeekdays = {"日", "月", "火", "水", "木", "金", "土"};

// Needs i < pattern.size(): the letter at i is counted unseen. "yyyy/MM" at 0 gives 4.
std::size_t RunLength(std::string_view pattern, std::size_t i) {
  std::size_t n = 1;
  while (i + n < pattern.size() && pattern[i + n] == pattern[i]) ++n;
  return n;
}

// Calls literal(text) for literal text and field(letter, count) for each field of the pattern.
template <class Literal, class Field>
bool WalkPattern(std::string_view pattern, Literal&& literal, Field&& field) {
  // Each branch moves i itself. False from either callback ends the walk at once, so a caller may
  // be left with partial output.
  for (std::size_t i = 0; i < pattern.size();) {
    const char c = pattern[i];
    if (c == '\'' || c == '"') {
      // Only the same kind of quote closes a literal, so "it's" in double quotes keeps its
      // apostrophe.
      const std::size_t end = pattern.find(c, i + 1);
      if (end == std::string_view::npos) return false;
      if (!literal(pattern.substr(i + 1, end - i - 1))) return false;
      i = end + 1;
      continue;
    }
    if (c == '\\') {
      if (i + 1 >= pattern.size()) return false;
      if (!literal(pattern.substr(i + 1, 1))) return false;
      i += 2;
      continue;
    }
    if (c == '%') {  // the runtime's marker for a one-letter custom pattern
      ++i;
      continue;
    }
    if (c == 'y' || c == 'M' || c == 'd' || c == 'H' || c == 'h' || c == 'm' || c == 's' || c == 'f') {
      const std::size_t n = RunLength(pattern, i);
      if (!field(c, n)) return false;
      i += n;
      continue;
    }
    // Separators and letters that name no field, such as T, pass through one character at a time.
    if (!literal(pattern.substr(i, 1))) return false;
    ++i;
  }
  return true;
}

// The width is a minimum: 7 at width 2 gives "07", but 2024 at width 3 stays "2024".
std::string Padded(std::int64_t value, std::size_t width) { return fmt::format("{:0{}}", value, width); }

}  // namespace

std::string FormatDateTime(DateTime value, std::string_view pattern) {
  std::string out;
  const int year = value.Year(), month = value.Month(), day = value.Day();
  const bool ok = WalkPattern(
      pattern,
      [&](std::string_view text) {
        out += text;
        return true;
      },
      [&](char c, std::size_t n) {
        switch (c) {
          case 'y':
            // Year 2005 gives "5" for y, "05" for yy, "2005" for yyyy and "02005" for yyyyy.
            out += n == 1 ? std::to_string(year % 100) : n == 2 ? Padded(year % 100, 2) : Padded(year, n);
            break;
          case 'M':
            out += n == 1 ? std::to_string(month) : Padded(month, 2);
            break;
          case 'd':
            if (n >= 3) {
              // ddd gives "金" and dddd adds the suffix for "金曜日"; neither writes the day number.
              out += kJapaneseWeekdays[static_cast<std::size_t>(value.DayOfWeekValue())];
              if (n >= 4) out += "曜日";
              break;
            }
            out += n == 1 ? std::to_string(day) : Padded(day, 2);
            break;
          case 'H':
            out += n == 1 ? std::to_string(value.Hour()) : Padded(value.Hour(), 2);
            break;
          case 'h': {
            // Hours 0 and 12 both show as 12, and 13 shows as 1.
            const int h12 = value.Hour() % 12 == 0 ? 12 : value.Hour() % 12;
            out += n == 1 ? std::to_string(h12) : Padded(h12, 2);
            break;
          }
          case 'm':
            out += n == 1 ? std::to_string(value.Minute()) : Padded(value.Minute(), 2);
            break;
          case 's':
            out += n == 1 ? std::to_string(value.Second()) : Padded(value.Second(), 2);
            break;
          case 'f': {
            if (n > 7) return false;
            std::int64_t fraction = value.Ticks() % TimeSpan::kTicksPerSecond;
            // Drops digits from the right, so the fraction is truncated, not rounded: 1234567
            // ticks under fff become 123.
            for (std::size_t k = n; k < 7; ++k) fraction /= 10;
            out += Padded(fraction, n);
            break;
          }
        }
        return true;
      });
  // Reached for an unclosed quote, a trailing backslash or more than seven f; the partial text is
  // dropped.
  if (!ok) throw std::invalid_argument(fmt::format("bad date pattern \"{}\"", pattern));
  return out;
}

std::optional<DateTime> ParseDateTimeExact(std::string_view text, std::string_view pattern) {
  // The defaults stand for fields the pattern lacks. hour12 starts at -1 so that a parsed 0 can be
  // told from no h field at all.
  int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0, hour12 = -1;
  std::int64_t fractionTicks = 0;
  std::size_t pos = 0;
  // Takes as many digits as it can up to maxWidth and never gives one back: "Hmm" on "930" reads
  // hour 93, then fails because mm finds one digit. On failure pos and out stay unchanged. Callers
  // ask for at most seven digits, so v cannot overflow.
  auto digits = [&](std::size_t minWidth, std::size_t maxWidth, int& out) {
    std::size_t n = 0;
    int v = 0;
    while (n < maxWidth && pos + n < text.size() && text[pos + n] >= '0' && text[pos + n] <= '9') {
      v = v * 10 + (text[pos + n] - '0');
      ++n;
    }
    if (n < minWidth) return false;
    pos += n;
    out = v;
    return true;
  };
  const bool ok = WalkPattern(
      pattern,
      [&](std::string_view literal) {
        // pos never passes text.size(), so substr cannot throw; at the end of the text it yields a
        // shorter piece that fails the comparison.
        if (text.substr(pos, literal.size()) != literal) return false;
        pos += literal.size();
        return true;
      },
      [&](char c, std::size_t n) {
        const std::size_t minWidth = n == 1 ? 1 : 2, maxWidth = 2;
        switch (c) {
          case 'y':
            if (n == 1 || n == 2) {
              if (!digits(minWidth, maxWidth, year)) return false;
              // 49 becomes 2049 and 50 becomes 1950.
              year += year < 50 ? 2000 : 1900;  // the runtime's two-digit year window
              return true;
            }
            return n <= 5 && digits(n, n, year);
          case 'M':
            return n <= 2 && digits(minWidth, maxWidth, month);
          case 'd':
            return n <= 2 && digits(minWidth, maxWidth, day);
          case 'H':
            return n <= 2 && digits(minWidth, maxWidth, hour);
          case 'h':
            return n <= 2 && digits(minWidth, maxWidth, hour12);
          case 'm':
            return n <= 2 && digits(minWidth, maxWidth, minute);
          case 's':
            return n <= 2 && digits(minWidth, maxWidth, second);
          case 'f': {
            int v = 0;
            if (n > 7 || !digits(n, n, v)) return false;
            fractionTicks = v;
            // Scales the digits up to ticks: "25" under ff becomes 2500000.
            for (std::size_t k = n; k < 7; ++k) fractionTicks *= 10;
            return true;
          }
        }
        return false;
      });
  // Text left over after the pattern is a mismatch too.
  if (!ok || pos != text.size()) return std::nullopt;
  // An h field overrides any H field. 12 becomes hour 0, and 0 is refused.
  if (hour12 >= 0) {
    if (hour12 < 1 || hour12 > 12) return std::nullopt;
    hour = hour12 % 12;  // no AM/PM marker: the morning reading
  }
  // Year and month are tested before DaysInMonth is called, so it only sees values in range. The
  // fields come from bare digits and cannot be negative.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DateTime::DaysInMonth(year, month) ||
      hour > 23 || minute > 59 || second > 59) {
    return std::nullopt;
  }
  return DateTime(year, month, day, hour, minute, second).AddTicks(fractionTicks);
}

std::optional<DateTime> ParseDateTime(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  // Only the first space or T splits: "2024/1/5 9:30" gives "2024/1/5" and "9:30". A second space
  // would stay in the time part and fail there.
  const std::size_t split = text.find_first_of(" T");
  const std::string_view datePart = text.substr(0, split);
  const std::string_view timePart = split == std::string_view::npos ? std::string_view{} : text.substr(split + 1);
  // One separator serves both places, so "2024/1-5" does not match.
  const char separator = datePart.find('/') != std::string_view::npos ? '/' : '-';
  const std::string datePattern = fmt::format("yyyy{0}M{0}d", separator);
  std::optional<DateTime> date = ParseDateTimeExact(datePart, datePattern);
  if (!date) return std::nullopt;
  if (split == std::string_view::npos) return date;
  // An f run matches an exact number of digits, hence one pattern per width. Each pattern must use
  // up the whole time part, so no more than one can match and their order does not affect the
  // result.
  for (std::string_view timePattern : {"H:m", "H:m:s", "H:m:s.f", "H:m:s.ff", "H:m:s.fff", "H:m:s.ffff",
                                       "H:m:s.fffff", "H:m:s.ffffff", "H:m:s.fffffff"}) {
    if (std::optional<DateTime> time = ParseDateTimeExact(timePart, timePattern)) {
      // The parsed time sits on the default date 0001-01-01; TimeOfDay leaves that date out of the
      // sum.
      return *date + time->TimeOfDay();
    }
  }
  return std::nullopt;
}

std::string ToString(DateTime value) { return FormatDateTime(value, "yyyy/MM/dd H:mm:ss"); }

std::string ToString(TimeSpan value) {
  const std::int64_t ticks = value.Ticks();
  // Negating as unsigned keeps the lowest 64-bit value valid, which has no positive counterpart in
  // int64.
  const std::uint64_t magnitude = ticks < 0 ? 0 - static_cast<std::uint64_t>(ticks) : static_cast<std::uint64_t>(ticks);
  const std::uint64_t days = magnitude / TimeSpan::kTicksPerDay;
  const std::uint64_t rest = magnitude % TimeSpan::kTicksPerDay;
  std::string out = ticks < 0 ? "-" : "";
  // The day count appears only when it is not zero: 26 hours give "1.02:00:00", 90 minutes
  // "01:30:00".
  if (days > 0) out += fmt::format("{}.", days);
  out += fmt::format("{:02}:{:02}:{:02}", rest / TimeSpan::kTicksPerHour, rest / TimeSpan::kTicksPerMinute % 60,
                     rest / TimeSpan::kTicksPerSecond % 60);
  if (rest % TimeSpan::kTicksPerSecond != 0) out += fmt::format(".{:07}", rest % TimeSpan::kTicksPerSecond);
  return out;
}

}  // namespace nk
