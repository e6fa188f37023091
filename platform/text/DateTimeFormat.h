// Dates and times as fixed text, never the machine's locale. Patterns are the runtime's custom
// ones: yyyy yy M MM d dd ddd (Japanese one-character weekday) H HH h hh m mm s ss f.. (up to 7
// fraction digits), quoted literals '...' and "...", backslash escapes; '/' and ':' stand for
// themselves (the ja-JP separators). A pattern is always custom: "H" means the hour.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/text/DateTime.h"
#include "platform/text/TimeSpan.h"

namespace nk {

std::string FormatDateTime(DateTime value, std::string_view pattern);

// The whole text must match the pattern; numbers take the width the pattern gives them
// (one letter: one or two digits, two letters: exactly two; yyyy exactly four) and the result
// must be a real date. Fields the pattern lacks are 1 for dates and 0 for times. Kind: Unspecified.
std::optional<DateTime> ParseDateTimeExact(std::string_view text, std::string_view pattern);

// The app's default reading of a date text from the server: a date y-M-d or y/M/d, then
// optionally ' ' or 'T' and H:m, H:m:s or H:m:s.fffffff. Surrounding spaces are ignored.
std::optional<DateTime> ParseDateTime(std::string_view text);

// The runtime's plain form of the default culture (ja-JP): "yyyy/MM/dd H:mm:ss".
std::string ToString(DateTime value);
// The runtime's constant form: [-][d.]hh:mm:ss[.fffffff].
std::string ToString(TimeSpan value);

}  // namespace nk
