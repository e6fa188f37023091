/*
 * Expands a pattern in one left-to-right pass, copying literal characters and replacing each hole
 * with its argument's text, padded to the requested width. A hole is split into index, alignment
 * and format, and the argument's stored type then decides how the format is applied. Anything that
 * cannot be parsed or formatted is copied through unchanged, so a bad hole does not disturb the
 * rest of the text.
 */
#include "platform/text/CompositeFormat.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "platform/text/DateTimeFormat.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/Utf16.h"

namespace nk {

// The visitor yields no value when a format does not suit the stored type, and out is appended to
// only on success. Booleans and strings ignore the format; a time span accepts only an empty one.
bool FormatArg::Format(std::string_view format, std::string& out) const {
  struct Visitor {
    std::string_view format;
    std::optional<std::string> operator()(std::int64_t v) const { return TryFormatNumber(v, format); }
    std::optional<std::string> operator()(double v) const { return TryFormatNumber(v, format); }
    std::optional<std::string> operator()(bool v) const { return std::string(v ? "True" : "False"); }
    std::optional<std::string> operator()(const std::string& v) const { return v; }
    std::optional<std::string> operator()(DateTime v) const {
      if (format.empty()) return ToString(v);
      try {
        // A rejected date format arrives as an exception and becomes a plain failure, which keeps
        // the hole as written.
        return FormatDateTime(v, format);
      } catch (const std::exception&) {
        return std::nullopt;
      }
    }
    std::optional<std::string> operator()(TimeSpan v) const {
      if (format.empty()) return ToString(v);
      return std::nullopt;
    }
  };
  std::optional<std::string> text = std::visit(Visitor{format}, value_);
  if (!text) return false;
  out += *text;
  return true;
}

std::string FormatCompositeArgs(std::string_view pattern, std::initializer_list<FormatArg> args) {
  std::string out;
  for (std::size_t i = 0; i < pattern.size();) {
    const char c = pattern[i];
    // Doubled braces are tested before holes, so "{{0}}" gives "{0}" and not an argument.
    if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
      out += c;
      i += 2;
      continue;
    }
    // A lone '}' or a '{' that is never closed counts as literal text.
    const std::size_t close = c == '{' ? pattern.find('}', i) : std::string_view::npos;
    if (close == std::string_view::npos) {
      out += c;
      ++i;
      continue;
    }
    const std::string_view hole = pattern.substr(i + 1, close - i - 1);
    const std::string_view whole = pattern.substr(i, close - i + 1);
    i = close + 1;
    // index[,alignment][:format]
    const std::size_t colon = hole.find(':');
    // The colon is found first and the comma sought only before it, so a comma inside a format, as
    // in "{0:#,0}", is not taken for an alignment.
    const std::string_view head = hole.substr(0, colon);
    const std::string_view format = colon == std::string_view::npos ? std::string_view{} : hole.substr(colon + 1);
    const std::size_t comma = head.find(',');
    const std::string_view indexText = head.substr(0, comma);
    std::size_t index = 0;
    // An empty index is invalid, and six digits at most keep the number small.
    bool valid = !indexText.empty() && indexText.size() <= 6;
    for (char d : indexText) {
      if (d < '0' || d > '9') valid = false;
      index = index * 10 + static_cast<std::size_t>(d - '0');
    }
    long alignment = 0;
    if (valid && comma != std::string_view::npos) {
      std::string_view a = head.substr(comma + 1);
      while (!a.empty() && a.front() == ' ') a.remove_prefix(1);
      const bool negative = !a.empty() && a.front() == '-';
      if (negative) a.remove_prefix(1);
      valid = !a.empty() && a.size() <= 4 && a.find_first_not_of("0123456789") == std::string_view::npos;
      for (char d : a) alignment = alignment * 10 + (d - '0');
      if (negative) alignment = -alignment;
    }
    std::string text;
    // The order matters: the index is used only once it is known to be valid and within args.
    if (!valid || index >= args.size() || !(args.begin() + index)->Format(format, text)) {
      out += whole;
      continue;
    }
    const long width = static_cast<long>(Utf16Length(text));
    // Text wider than the alignment is kept whole; the max stops a negative difference from
    // becoming a huge size. With 42, "{0,5}" puts three spaces before it and "{0,-5}" three after.
    const std::string padding(static_cast<std::size_t>(std::max(0L, std::labs(alignment) - width)), ' ');
    out += alignment > 0 ? padding + text : text + padding;
  }
  return out;
}

}  // namespace nk
