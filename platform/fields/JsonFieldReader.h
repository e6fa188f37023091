// Reads a JSON object into a record through its field list, each value through its text
// form: "12" fills an int as 12 does, and a number fills a text with its digits. A key the
// object lacks, or holds null, leaves the field at its initial value; keys the list does not
// name are ignored. A value that cannot be read as its field's type throws FieldError.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/fields/FieldError.h"
#include "platform/fields/Fields.h"
#include "platform/text/DateTime.h"

namespace nk {

class JsonFieldReader {
 public:
  // label names what a key is in messages: 'field "exp" is not an integer'.
  explicit JsonFieldReader(const nlohmann::json& object, std::string_view label = "field")
      : object_(object), label_(label) {}

  void Field(std::string_view key, int& field) const;
  void Field(std::string_view key, std::int64_t& field) const;
  void Field(std::string_view key, float& field) const;
  void Field(std::string_view key, double& field) const;
  // A text; a number gives its JSON digits, a boolean "True" or "False".
  void Field(std::string_view key, std::string& field) const;
  // A date in the server's date text; a value that is no date text leaves the field as it was.
  void Field(std::string_view key, DateTime& field) const;
  // A list, replaced whole.
  void Field(std::string_view key, std::vector<int>& field) const;
  // A list of texts, each read as a text field is.
  void Field(std::string_view key, std::vector<std::string>& field) const;

  // An optional value: set from a present value, left as it was by an absent or null one.
  template <class T>
  void Field(std::string_view key, std::optional<T>& field, EmptyField = EmptyField::Omitted) const {
    if (!Value(key)) return;
    T value = field.value_or(T{});
    Field(key, value);
    field = std::move(value);
  }

  // A nested record: an object.
  template <FieldRecord T>
  void Field(std::string_view key, T& field) const {
    if (const nlohmann::json* value = Value(key)) ReadNested(key, *value, field);
  }
  // A list of nested records, replaced whole.
  template <FieldRecord T>
  void Field(std::string_view key, std::vector<T>& field) const {
    const nlohmann::json* value = Value(key);
    if (!value) return;
    if (!value->is_array()) Fail(key, "a list");
    std::vector<T> list;
    list.reserve(value->size());
    for (const nlohmann::json& item : *value) ReadNested(key, item, list.emplace_back());
    field = std::move(list);
  }

  // The value of key when it is present and not null.
  const nlohmann::json* Value(std::string_view key) const;

 private:
  template <FieldRecord T>
  void ReadNested(std::string_view key, const nlohmann::json& value, T& field) const {
    if (!value.is_object()) Fail(key, "an object");
    JsonFieldReader nested(value, label_);
    T::Fields(field, nested);
  }
  std::int64_t Integer(std::string_view key, const nlohmann::json& value, std::int64_t low, std::int64_t high) const;
  [[noreturn]] void Fail(std::string_view key, std::string_view expected) const;

  const nlohmann::json& object_;
  std::string_view label_;
};

// The record's fields read from object, over what the record holds.
template <FieldRecord T>
void ReadJsonFields(const nlohmann::json& object, T& record, std::string_view label = "field") {
  JsonFieldReader reader(object, label);
  T::Fields(record, reader);
}

// The text as one JSON object; anything else (not JSON, an array, a number) throws
// FieldError: "<what> is not JSON", "<what> is not a JSON object".
nlohmann::json ParseJsonObject(std::string_view text, std::string_view what = "the text");

}  // namespace nk
