/*
 * Reads one JSON object key by key, checking types and ranges, and reports faults with the path of
 * the value concerned. The keyed getters go through Find, which notes the key as read, and then
 * through the static converters, which also serve values inside lists. Finish compares the
 * object's keys with those notes, so it belongs after the last getter.
 */
#include "platform/model2d/ModelJsonReader.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "platform/model2d/ModelFormatError.h"

namespace nk {

ModelJsonReader::ModelJsonReader(const nlohmann::json& value, std::string path)
    : value_(value), path_(std::move(path)) {
  if (!value_.is_object()) Fail(path_, "must be an object");
}

// Under the path "nodes[2]" the key "id" gives "nodes[2].id"; with an empty path the key stands
// alone.
std::string ModelJsonReader::PathOf(std::string_view key) const {
  return path_.empty() ? std::string(key) : fmt::format("{}.{}", path_, key);
}

std::string ModelJsonReader::PathOf(const std::string& array, std::size_t index) {
  return fmt::format("{}[{}]", array, index);
}

// Never returns, so the code after a failed check can rely on what was checked.
void ModelJsonReader::Fail(const std::string& path, const std::string& message) {
  throw ModelFormatError(path.empty() ? message : path + ": " + message);
}

// Does not count as reading: a key that is only tested here is still unknown to Finish.
bool ModelJsonReader::Has(std::string_view key) const { return value_.contains(key); }

const nlohmann::json* ModelJsonReader::Find(std::string_view key) {
  const auto it = value_.find(key);
  if (it == value_.end()) return nullptr;
  // Noted before the value's type is checked, since Finish asks only whether the key was looked
  // for.
  read_.emplace_back(key);
  return &*it;
}

const nlohmann::json& ModelJsonReader::Required(std::string_view key) {
  const nlohmann::json* value = Find(key);
  // Names the enclosing object's path, as the missing key has no value to point at.
  if (!value) Fail(path_, fmt::format("needs \"{}\"", key));
  return *value;
}

std::string ModelJsonReader::String(std::string_view key, const std::string& fallback) {
  const nlohmann::json* value = Find(key);
  return value ? ToString(*value, PathOf(key)) : fallback;
}

std::string ModelJsonReader::RequiredString(std::string_view key) { return ToString(Required(key), PathOf(key)); }

float ModelJsonReader::Number(std::string_view key, float fallback) {
  const nlohmann::json* value = Find(key);
  return value ? ToNumber(*value, PathOf(key)) : fallback;
}

float ModelJsonReader::RequiredNumber(std::string_view key) { return ToNumber(Required(key), PathOf(key)); }

// The range applies to a value from the file; the fallback is returned unchecked and may lie
// outside it, for instance -1 for none.
int ModelJsonReader::Integer(std::string_view key, int fallback, int minimum, int maximum) {
  const nlohmann::json* value = Find(key);
  return value ? ToInteger(*value, PathOf(key), minimum, maximum) : fallback;
}

bool ModelJsonReader::Bool(std::string_view key, bool fallback) {
  const nlohmann::json* value = Find(key);
  if (!value) return fallback;
  if (!value->is_boolean()) Fail(PathOf(key), "must be true or false");
  return value->get<bool>();
}

Vec2 ModelJsonReader::Point(std::string_view key, Vec2 fallback) {
  const nlohmann::json* value = Find(key);
  return value ? ToPoint(*value, PathOf(key)) : fallback;
}

const nlohmann::json& ModelJsonReader::Array(std::string_view key) {
  const nlohmann::json* value = Find(key);
  // A missing list reads as an empty one, so callers can loop without a test. A key that is
  // present with null still fails, because null is no array.
  if (!value) return empty_;
  if (!value->is_array()) Fail(PathOf(key), "must be a list");
  return *value;
}

float ModelJsonReader::ToNumber(const nlohmann::json& value, const std::string& path) {
  if (!value.is_number()) Fail(path, "must be a number");
  const float number = value.get<float>();
  // A number can fit a double yet not a float: 1e39 becomes infinity here and is refused.
  if (!std::isfinite(number)) Fail(path, "is out of range");
  return number;
}

int ModelJsonReader::ToInteger(const nlohmann::json& value, const std::string& path, int minimum, int maximum) {
  // The library stores 3.0 as a floating-point number, so it is refused although its value is
  // whole.
  if (!value.is_number_integer()) Fail(path, "must be a whole number");
  // Read in 64 bits and compared before narrowing, so 4294967297 is refused rather than turned
  // into 1.
  const auto number = value.get<std::int64_t>();
  if (number < minimum || number > maximum) Fail(path, fmt::format("must be {} to {}", minimum, maximum));
  return static_cast<int>(number);
}

std::string ModelJsonReader::ToString(const nlohmann::json& value, const std::string& path) {
  if (!value.is_string()) Fail(path, "must be a text");
  return value.get<std::string>();
}

Vec2 ModelJsonReader::ToPoint(const nlohmann::json& value, const std::string& path) {
  // ToNumbers throws unless there are exactly two numbers, so both subscripts exist.
  const std::vector<float> xy = ToNumbers(value, path, 2);
  return {xy[0], xy[1]};
}

std::vector<float> ModelJsonReader::ToNumbers(const nlohmann::json& value, const std::string& path,
                                              std::size_t count) {
  if (!value.is_array() || value.size() != count) Fail(path, fmt::format("must be a list of {} numbers", count));
  std::vector<float> numbers;
  numbers.reserve(count);
  // The index joins the path, so a bad second number in "pivot" is reported as "pivot[1]".
  for (std::size_t i = 0; i < count; ++i) numbers.push_back(ToNumber(value[i], PathOf(path, i)));
  return numbers;
}

std::string ModelJsonReader::ToId(const nlohmann::json& value, const std::string& path) {
  std::string id = ToString(value, path);
  // Spelled out as ASCII ranges, so the result does not depend on the locale and accented letters
  // are refused.
  const bool plain = std::all_of(id.begin(), id.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.' ||
           c == '-';
  });
  // The empty text needs its own test, because all_of is true for it.
  if (id.empty() || id.size() > 64 || !plain) Fail(path, fmt::format("\"{}\" is no id (1 to 64 of A-Z a-z 0-9 _ . -)", id));
  return id;
}

// Turns a misspelt optional key into an error instead of a silent fallback. Only this object's own
// keys are compared; nested objects need readers of their own.
void ModelJsonReader::Finish() const {
  for (const auto& [key, value] : value_.items()) {
    if (std::find(read_.begin(), read_.end(), key) == read_.end()) Fail(path_, fmt::format("unknown key \"{}\"", key));
  }
}

}  // namespace nk
