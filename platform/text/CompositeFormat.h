// The runtime's composite formatting: "{0}", "{1:D2}", "{0,5}" holes filled from the
// arguments, "{{" and "}}" for braces. Text-table values carry such holes, so a broken
// pattern never throws: a hole with a missing argument or an unknown format is kept as written.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "platform/text/DateTime.h"
#include "platform/text/TimeSpan.h"

namespace nk {

class FormatArg {
 public:
  template <std::integral T>
    requires(!std::same_as<T, bool>)
  FormatArg(T v) : value_(static_cast<std::int64_t>(v)) {}
  FormatArg(bool v) : value_(v) {}
  FormatArg(double v) : value_(v) {}
  FormatArg(float v) : value_(double{v}) {}
  FormatArg(std::string_view v) : value_(std::string(v)) {}
  FormatArg(const std::string& v) : value_(v) {}
  FormatArg(const char* v) : value_(std::string(v)) {}
  FormatArg(DateTime v) : value_(v) {}
  FormatArg(TimeSpan v) : value_(v) {}

  // The argument under a hole's format; false when the format does not apply to it.
  bool Format(std::string_view format, std::string& out) const;

 private:
  std::variant<std::int64_t, bool, double, std::string, DateTime, TimeSpan> value_;
};

std::string FormatCompositeArgs(std::string_view pattern, std::initializer_list<FormatArg> args);

template <class... A>
std::string FormatComposite(std::string_view pattern, const A&... args) {
  return FormatCompositeArgs(pattern, {FormatArg(args)...});
}

}  // namespace nk
