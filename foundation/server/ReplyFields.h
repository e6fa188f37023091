// Reading the server's JSON replies into records by field name. A key the reply lacks (or
// holds null) leaves the field at its initial value; keys the record does not know are
// ignored. Values are read through their text form: "12" fills an int as 12 does. A value
// that cannot be read as the field's type throws ReplyDecodeError naming the key, never
// the value (replies carry tokens).
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/DateTime.h"

namespace nk {

class ReplyDecodeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

void ReadReplyField(const nlohmann::json& object, std::string_view key, int& field);
void ReadReplyField(const nlohmann::json& object, std::string_view key, std::int64_t& field);
void ReadReplyField(const nlohmann::json& object, std::string_view key, float& field);
void ReadReplyField(const nlohmann::json& object, std::string_view key, std::string& field);
// A date in the server's date text; a text that is no date leaves the field as it was.
void ReadReplyField(const nlohmann::json& object, std::string_view key, DateTime& field);
void ReadReplyField(const nlohmann::json& object, std::string_view key, std::vector<int>& field);

// The value of key when it is present and not null.
const nlohmann::json* ReplyValue(const nlohmann::json& object, std::string_view key);
[[noreturn]] void ThrowReplyField(std::string_view key, std::string_view expected);

// A nested record (one with ReadFrom(const json&)).
template <class T>
  requires requires(T t, const nlohmann::json& j) { t.ReadFrom(j); }
void ReadReplyField(const nlohmann::json& object, std::string_view key, T& field) {
  const nlohmann::json* value = ReplyValue(object, key);
  if (!value) return;
  if (!value->is_object()) ThrowReplyField(key, "an object");
  field.ReadFrom(*value);
}

// A list of nested records, replaced whole.
template <class T>
  requires requires(T t, const nlohmann::json& j) { t.ReadFrom(j); }
void ReadReplyField(const nlohmann::json& object, std::string_view key, std::vector<T>& field) {
  const nlohmann::json* value = ReplyValue(object, key);
  if (!value) return;
  if (!value->is_array()) ThrowReplyField(key, "a list");
  std::vector<T> list;
  for (const nlohmann::json& item : *value) {
    if (!item.is_object()) ThrowReplyField(key, "a list of objects");
    T record;
    record.ReadFrom(item);
    list.push_back(std::move(record));
  }
  field = std::move(list);
}

// The reply body as a JSON object; anything else throws ReplyDecodeError.
nlohmann::json ParseReplyObject(std::string_view body);

// A reply record read from a body: T{} with the reply's fields over it.
template <class T>
T DecodeReply(std::string_view body) {
  T record;
  record.ReadFrom(ParseReplyObject(body));
  return record;
}

}  // namespace nk
