// Writes a record as a JSON object through its field list, the keys in the list's order
// (an ordered object: replies and requests keep their listed order). Numbers stay numbers,
// a float as its shortest decimal form; dates are "yyyy-MM-dd HH:mm:ss" texts; nested
// records are objects and lists are arrays; an empty optional leaves its key out, or is null
// when its field says EmptyField::Null. What JsonFieldReader reads back is the record.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/fields/Fields.h"
#include "platform/text/DateTime.h"

namespace nk {

class JsonFieldWriter {
 public:
  void Field(std::string_view key, int field) { object_[std::string(key)] = field; }
  void Field(std::string_view key, std::int64_t field) { object_[std::string(key)] = field; }
  void Field(std::string_view key, float field);
  void Field(std::string_view key, double field) { object_[std::string(key)] = field; }
  void Field(std::string_view key, const std::string& field) { object_[std::string(key)] = field; }
  void Field(std::string_view key, DateTime field);
  void Field(std::string_view key, const std::vector<int>& field) { object_[std::string(key)] = field; }

  template <FieldRecord T>
  void Field(std::string_view key, const T& field) {
    object_[std::string(key)] = Write(field);
  }
  template <FieldRecord T>
  void Field(std::string_view key, const std::vector<T>& field) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const T& item : field) list.push_back(Write(item));
    object_[std::string(key)] = std::move(list);
  }

  template <class T>
  void Field(std::string_view key, const std::optional<T>& field, EmptyField empty = EmptyField::Omitted) {
    if (field) {
      Field(key, *field);
      return;
    }
    if (empty == EmptyField::Null) object_[std::string(key)] = nullptr;
  }

  template <FieldRecord T>
  static nlohmann::ordered_json Write(const T& record) {
    JsonFieldWriter writer;
    T::Fields(record, writer);
    return std::move(writer.object_);
  }

 private:
  nlohmann::ordered_json object_ = nlohmann::ordered_json::object();
};

// The record as a JSON object, its keys in the order of its field list.
template <FieldRecord T>
nlohmann::ordered_json WriteJsonFields(const T& record) {
  return JsonFieldWriter::Write(record);
}

}  // namespace nk
