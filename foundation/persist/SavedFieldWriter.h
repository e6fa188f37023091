// Turns a repository's saved fields into the class record of its save file: one member per
// field, in the order the repository visits them, with the format's standard forms (strings,
// Int32, Boolean, Single, DateTime, enums as value-type records with "value__", date arrays,
// string lists as the runtime's generic list). An empty string is written as null, the
// runtime's "none".
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/nrbf/Value.h"
#include "platform/text/DateTime.h"

namespace nk {

class SavedFieldWriter {
 public:
  // The library our class records name.
  static constexpr std::string_view kLibrary = "nukurin, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
  // The runtime's name of a list of strings.
  static constexpr std::string_view kStringList =
      "System.Collections.Generic.List`1[[System.String, mscorlib, Version=4.0.0.0, Culture=neutral, "
      "PublicKeyToken=b77a5c561934e089]]";

  explicit SavedFieldWriter(std::string_view className);

  void Field(std::string_view name, const std::string& value);
  void Field(std::string_view name, int value);
  void Field(std::string_view name, bool value);
  void Field(std::string_view name, float value);
  void Field(std::string_view name, DateTime value);
  template <std::size_t N>
  void Field(std::string_view name, const std::array<DateTime, N>& value) {
    Dates(name, value.data(), N);
  }
  void Field(std::string_view name, const std::optional<std::vector<std::string>>& value);
  template <class E>
    requires std::is_enum_v<E>
  void Field(std::string_view name, E value, std::string_view enumType) {
    Enum(name, static_cast<int>(value), enumType);
  }

  const nrbf::Object& object() const { return object_; }

 private:
  void Dates(std::string_view name, const DateTime* dates, std::size_t count);
  void Enum(std::string_view name, int value, std::string_view enumType);

  nrbf::Object object_;
};

}  // namespace nk
