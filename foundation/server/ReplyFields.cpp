/*
 * Turns one key of a parsed reply into a typed field, with one overload for each kind of field.
 * ParseReplyObject makes the object; each overload then looks its key up through ReplyValue and
 * leaves the field alone when nothing comes back. Integers go through ReadInteger, which checks
 * the range. Except for dates, where an unreadable value is passed over, a value of the wrong kind
 * ends in ThrowReplyField.
 */
#include "foundation/server/ReplyFields.h"

#include <charconv>
#include <limits>

#include "platform/text/DateTimeFormat.h"

namespace nk {
namespace {

// The integer a JSON value stands for: a JSON integer, or a text of decimal digits.
std::int64_t ReadInteger(const nlohmann::json& value, std::string_view key, std::int64_t low, std::int64_t high) {
  std::int64_t result = 0;
  if (value.is_number_integer()) {
    // The parser keeps non-negative integers as unsigned, so this test must come before the signed
    // read: 9223372036854775808 would otherwise wrap to a negative number and pass the check of a
    // 64-bit field.
    if (value.is_number_unsigned() && value.get<std::uint64_t>() > static_cast<std::uint64_t>(high)) {
      ThrowReplyField(key, "an integer in range");
    }
    result = value.get<std::int64_t>();
  } else if (value.is_string()) {
    const std::string& text = value.get_ref<const std::string&>();
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    // std::from_chars takes a minus sign but no plus, so a leading plus is stepped over: "+5"
    // reads as 5.
    if (begin != end && *begin == '+') ++begin;
    auto [at, error] = std::from_chars(begin, end, result);
    // Stopping short of the end refuses "12.5" and "12 "; a lone "+" leaves nothing to read.
    if (error != std::errc() || at != end || begin == end) ThrowReplyField(key, "an integer");
  } else {
    // A fraction ends here even when it is written 5.0, as does a null inside a list.
    ThrowReplyField(key, "an integer");
  }
  if (result < low || result > high) ThrowReplyField(key, "an integer in range");
  return result;
}

}  // namespace

const nlohmann::json* ReplyValue(const nlohmann::json& object, std::string_view key) {
  auto it = object.find(key);
  if (it == object.end() || it->is_null()) return nullptr;
  // Points into object, so it holds only while object lives unchanged.
  return &*it;
}

void ThrowReplyField(std::string_view key, std::string_view expected) {
  throw ReplyDecodeError("reply field \"" + std::string(key) + "\" is not " + std::string(expected));
}

void ReadReplyField(const nlohmann::json& object, std::string_view key, int& field) {
  if (const nlohmann::json* value = ReplyValue(object, key)) {
    // The limits passed in make the cast exact: 3000000000 fits 64 bits but is refused before it.
    field = static_cast<int>(ReadInteger(*value, key, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  }
}

void ReadReplyField(const nlohmann::json& object, std::string_view key, std::int64_t& field) {
  if (const nlohmann::json* value = ReplyValue(object, key)) {
    field = ReadInteger(*value, key, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max());
  }
}

void ReadReplyField(const nlohmann::json& object, std::string_view key, float& field) {
  const nlohmann::json* value = ReplyValue(object, key);
  if (!value) return;
  if (value->is_number()) {
    field = value->get<float>();
    return;
  }
  if (!value->is_string()) ThrowReplyField(key, "a number");
  const std::string& text = value->get_ref<const std::string&>();
  double parsed = 0;
  auto [at, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
  if (error != std::errc() || at != text.data() + text.size() || text.empty()) ThrowReplyField(key, "a number");
  field = static_cast<float>(parsed);
}

void ReadReplyField(const nlohmann::json& object, std::string_view key, std::string& field) {
  const nlohmann::json* value = ReplyValue(object, key);
  if (!value) return;
  if (value->is_string()) {
    field = value->get<std::string>();
    return;
  }
  if (value->is_number()) {
    field = value->dump();
    return;
  }
  if (value->is_boolean()) {
    field = value->get<bool>() ? "True" : "False";
    return;
  }
  ThrowReplyField(key, "a text");
}

void ReadReplyField(const nlohmann::json& object, std::string_view key, DateTime& field) {
  const nlohmann::json* value = ReplyValue(object, key);
  if (!value || !value->is_string()) return;
  if (std::optional<DateTime> date = ParseDateTime(value->get_ref<const std::string&>())) field = *date;
}

void ReadReplyField(const nlohmann::json& object, std::string_view key, std::vector<int>& field) {
  const nlohmann::json* value = ReplyValue(object, key);
  if (!value) return;
  if (!value->is_array()) ThrowReplyField(key, "a list");
  // Filled aside, so that a bad item, as in [1, "2", "x"], throws with field still as it was.
  std::vector<int> list;
  for (const nlohmann::json& item : *value) {
    list.push_back(static_cast<int>(ReadInteger(item, key, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())));
  }
  field = std::move(list);
}

nlohmann::json ParseReplyObject(std::string_view body) {
  // Without exceptions a broken body gives a discarded value, and the error thrown below carries
  // none of the body's text.
  nlohmann::json json = nlohmann::json::parse(body, nullptr, /*allow_exceptions=*/false);
  if (json.is_discarded()) throw ReplyDecodeError("the reply is not JSON");
  if (!json.is_object()) throw ReplyDecodeError("the reply is not a JSON object");
  return json;
}

}  // namespace nk
