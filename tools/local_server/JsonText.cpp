/*
 * Turns single JSON values into text or integers and answers with an empty optional where the
 * value doesn't fit, so callers need no exception handling for odd input. The field readers look
 * the key up and hand its value to TextOf or IntOf, which makes an absent key and an unusable
 * value look the same to the caller.
 */
#include "tools/local_server/JsonText.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace nk::localserver {

std::optional<std::string> TextOf(const nlohmann::ordered_json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number_integer()) return fmt::format("{}", value.get<std::int64_t>());
  if (value.is_number_unsigned()) return fmt::format("{}", value.get<std::uint64_t>());
  if (value.is_number_float()) return fmt::format("{}", value.get<double>());
  return std::nullopt;
}

std::optional<std::int64_t> IntOf(const nlohmann::ordered_json& value) {
  if (value.is_number_integer()) return value.get<std::int64_t>();
  if (value.is_number_unsigned()) {
    const auto u = value.get<std::uint64_t>();
    if (u > static_cast<std::uint64_t>(INT64_MAX)) return std::nullopt;
    return static_cast<std::int64_t>(u);
  }
  if (value.is_number_float()) {
    const double d = value.get<double>();
    // Whole numbers only: 3.0 gives 3 and 3.5 gives nothing. The bound lies below 2^53, where a
    // double still holds each integer exactly, and keeps the cast in range.
    if (!std::isfinite(d) || d != std::trunc(d) || std::fabs(d) > 9.0e15) return std::nullopt;
    return static_cast<std::int64_t>(d);
  }
  if (!value.is_string()) return std::nullopt;
  const auto& text = value.get_ref<const std::string&>();
  std::int64_t result = 0;
  const char* end = text.data() + text.size();
  auto [ptr, error] = std::from_chars(text.data(), end, result);
  // The whole text must be used up, so "12" and "-12" pass, while "12a", " 12", "+12" and a number
  // too large for 64 bits give nothing.
  if (error != std::errc() || ptr != end || text.empty()) return std::nullopt;
  return result;
}

std::optional<std::string> TextField(const nlohmann::ordered_json& object, std::string_view key) {
  if (!object.is_object()) return std::nullopt;
  auto it = object.find(key);
  if (it == object.end()) return std::nullopt;
  return TextOf(*it);
}

std::optional<std::int64_t> IntField(const nlohmann::ordered_json& object, std::string_view key) {
  if (!object.is_object()) return std::nullopt;
  auto it = object.find(key);
  if (it == object.end()) return std::nullopt;
  return IntOf(*it);
}

}  // namespace nk::localserver
