// Reading request values through their text form, as the app reads replies: "12" and 12
// are the same integer, and a number is as good as its decimal text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace nk::localserver {

// The text of a string, integer or number; nothing for null, objects, arrays and booleans.
std::optional<std::string> TextOf(const nlohmann::ordered_json& value);
// An integer, or a string that is one whole decimal integer.
std::optional<std::int64_t> IntOf(const nlohmann::ordered_json& value);

// The same for a key of an object; nothing when the key is absent.
std::optional<std::string> TextField(const nlohmann::ordered_json& object, std::string_view key);
std::optional<std::int64_t> IntField(const nlohmann::ordered_json& object, std::string_view key);

}  // namespace nk::localserver
