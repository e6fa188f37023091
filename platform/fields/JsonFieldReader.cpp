/*
 * The overloads here share one path: Value looks the key up, a null pointer ends the call with the
 * field untouched, and otherwise the value is converted in full before the field is assigned, so a
 * throw from Fail leaves the field as it was. Integers go through Integer, float and double
 * through ReadNumber, texts and lists of texts through TextForm. ParseJsonObject makes the object
 * a reader works on; the reader holds only a reference, so that object must outlive it.
 */
#include "platform/fields/JsonFieldReader.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include "platform/text/DateTimeFormat.h"

namespace nk {
namespace {

// The int bounds are held as 64-bit values so that Integer can compare before the result is
// narrowed.
constexpr std::int64_t kIntLow = std::numeric_limits<int>::min();
constexpr std::int64_t kIntHigh = std::numeric_limits<int>::max();

// A value's text form: a text itself, a number its JSON digits, a boolean "True" or "False";
// none for null, objects and lists.
std::optional<std::string> TextForm(const nlohmann::json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number()) return value.dump();
  if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
  return std::nullopt;
}

}  // namespace

// The pointer leads into the object itself, so it lasts only while the object lives unchanged.
const nlohmann::json* JsonFieldReader::Value(std::string_view key) const {
  auto it = object_.find(key);
  if (it == object_.end() || it->is_null()) return nullptr;
  return &*it;
}

// Throws in every case; callers rely on this and use the value after the call without another
// check.
void JsonFieldReader::Fail(std::string_view key, std::string_view expected) const {
  throw FieldError(std::string(label_) + " \"" + std::string(key) + "\" is not " + std::string(expected));
}

// A JSON integer, or a text of decimal digits with an optional sign.
std::int64_t JsonFieldReader::Integer(std::string_view key, const nlohmann::json& value, std::int64_t low,
                                      std::int64_t high) const {
  std::int64_t result = 0;
  if (value.is_number_integer()) {
    // An unsigned value past high must be caught before the signed read below: 9223372036854775808
    // would turn negative there and pass the range check of the 64-bit overload. The cast needs
    // high to be zero or more.
    if (value.is_number_unsigned() && value.get<std::uint64_t>() > static_cast<std::uint64_t>(high)) {
      Fail(key, "an integer in range");
    }
    result = value.get<std::int64_t>();
  } else if (value.is_string()) {
    const std::string& text = value.get_ref<const std::string&>();
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    // std::from_chars takes a minus sign but no plus, so the plus is stepped over first.
    if (begin != end && *begin == '+') ++begin;
    auto [at, error] = std::from_chars(begin, end, result);
    // Parsing stops at the first character that is no digit, so "12px" and "1.5" end short of the
    // end and fail. A text too long for 64 bits also fails here, as "an integer".
    if (error != std::errc() || at != end || begin == end) Fail(key, "an integer");
  } else {
    Fail(key, "an integer");
  }
  // Matters for int fields: 3000000000 fits 64 bits but lies past 2147483647.
  if (result < low || result > high) Fail(key, "an integer in range");
  return result;
}

void JsonFieldReader::Field(std::string_view key, int& field) const {
  if (const nlohmann::json* value = Value(key)) field = static_cast<int>(Integer(key, *value, kIntLow, kIntHigh));
}

void JsonFieldReader::Field(std::string_view key, std::int64_t& field) const {
  if (const nlohmann::json* value = Value(key)) {
    field = Integer(key, *value, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max());
  }
}

namespace {

// A JSON number, or a text that is one decimal number. "NaN", the infinities and numbers
// past the field's type are none: no value of the app's, and undefined to convert.
template <class Number>
bool ReadNumber(const nlohmann::json& value, Number& field) {
  // Both kinds of number pass through a double, so an integer past 2^53 may be rounded.
  double parsed = 0;
  if (value.is_number()) {
    parsed = value.get<double>();
  } else {
    if (!value.is_string()) return false;
    const std::string& text = value.get_ref<const std::string&>();
    // Takes "-2.5" and "1e3", but no leading space or plus sign. It also reads "nan" and "inf"
    // without an error, which is why the finite check below covers texts too.
    auto [at, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (error != std::errc() || at != text.data() + text.size() || text.empty()) return false;
  }
  // Must come before the cast. For a float, 1e39 is finite as a double but past the largest float,
  // about 3.4e38, so it is refused.
  if (!std::isfinite(parsed) || std::fabs(parsed) > static_cast<double>(std::numeric_limits<Number>::max())) return false;
  field = static_cast<Number>(parsed);
  return true;
}

}  // namespace

void JsonFieldReader::Field(std::string_view key, float& field) const {
  const nlohmann::json* value = Value(key);
  if (value && !ReadNumber(*value, field)) Fail(key, "a finite number");
}

void JsonFieldReader::Field(std::string_view key, double& field) const {
  const nlohmann::json* value = Value(key);
  if (value && !ReadNumber(*value, field)) Fail(key, "a finite number");
}

void JsonFieldReader::Field(std::string_view key, std::string& field) const {
  const nlohmann::json* value = Value(key);
  if (!value) return;
  std::optional<std::string> text = TextForm(*value);
  // Value has already filtered out null, so only an object or a list ends here.
  if (!text) Fail(key, "a text");
  field = std::move(*text);
}

void JsonFieldReader::Field(std::string_view key, std::vector<std::string>& field) const {
  const nlohmann::json* value = Value(key);
  if (!value) return;
  if (!value->is_array()) Fail(key, "a list");
  std::vector<std::string> list;
  list.reserve(value->size());
  for (const nlohmann::json& item : *value) {
    std::optional<std::string> text = TextForm(item);
    // Items do not pass through Value, so a null inside the list is an error, unlike a null in
    // place of the list.
    if (!text) Fail(key, "a list of texts");
    list.push_back(std::move(*text));
  }
  field = std::move(list);
}

// Never calls Fail: a number, an object or an unreadable date text is passed over in silence.
void JsonFieldReader::Field(std::string_view key, DateTime& field) const {
  const nlohmann::json* value = Value(key);
  if (!value || !value->is_string()) return;
  if (std::optional<DateTime> date = ParseDateTime(value->get_ref<const std::string&>())) field = *date;
}

void JsonFieldReader::Field(std::string_view key, std::vector<int>& field) const {
  const nlohmann::json* value = Value(key);
  if (!value) return;
  if (!value->is_array()) Fail(key, "a list");
  std::vector<int> list;
  list.reserve(value->size());
  // A bad item is reported under the list's key, without its position.
  for (const nlohmann::json& item : *value) list.push_back(static_cast<int>(Integer(key, item, kIntLow, kIntHigh)));
  field = std::move(list);
}

nlohmann::json ParseJsonObject(std::string_view text, std::string_view what) {
  nlohmann::json json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  // Tested first to give the right message: "{" is not JSON, while "[1]" is JSON but not an
  // object.
  if (json.is_discarded()) throw FieldError(std::string(what) + " is not JSON");
  if (!json.is_object()) throw FieldError(std::string(what) + " is not a JSON object");
  return json;
}

}  // namespace nk
