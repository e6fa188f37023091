/*
 * Renders a call as text and raises the JavaException for arguments that do not fit, naming class
 * and method in the message. Describe puts the arguments in order, leaving the form of each to
 * DescribeValue, which picks it by the type the variant holds.
 */
#include "platform/device/JavaCall.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <type_traits>

namespace nk {
namespace {

std::string DescribeValue(const JavaValue& value) {
  return std::visit(
      [](const auto& v) -> std::string {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, std::string>) {
          return fmt::format("\"{}\"", v);
        } else if constexpr (std::is_same_v<V, bool>) {
          return v ? "true" : "false";
        } else if constexpr (std::is_same_v<V, double>) {
          // The suffix tells a double from an integer: 1.5 becomes 1.5d.
          return fmt::format("{}d", v);
        } else if constexpr (std::is_same_v<V, std::vector<std::int32_t>>) {
          return fmt::format("[{}]", fmt::join(v, ","));
        } else {
          return fmt::format("{}", v);
        }
      },
      value);
}

}  // namespace

// A method Show with the arguments "a", true and the array 1, 2 gives Show("a", true, [1,2]).
std::string JavaCall::Describe() const {
  std::string out = method + "(";
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (i > 0) out += ", ";
    out += DescribeValue(args[i]);
  }
  return out + ")";
}

void JavaCall::ExpectArgCount(std::size_t count) const {
  if (args.size() != count)
    throw JavaException(fmt::format("{}.{}: {} arguments, expected {}", className, method, args.size(), count));
}

void JavaCall::Fail(std::size_t index, std::string_view what) const {
  throw JavaException(fmt::format("{}.{}: argument {} is {}", className, method, index, what));
}

}  // namespace nk
