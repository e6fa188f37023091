// Fills a repository's saved fields from the class record of its save file, by member name.
// A member the file lacks leaves the field at its default (a file from an older version);
// a member of another type, a list whose size does not fit its items, or a date array of
// another length throws SaveFileError (Corrupt), naming the member but never its value.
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

class SavedFieldReader {
 public:
  explicit SavedFieldReader(const nrbf::Object& object) : object_(object) {}

  void Field(std::string_view name, std::string& value);
  void Field(std::string_view name, int& value);
  void Field(std::string_view name, bool& value);
  void Field(std::string_view name, float& value);
  void Field(std::string_view name, DateTime& value);
  template <std::size_t N>
  void Field(std::string_view name, std::array<DateTime, N>& value) {
    Dates(name, value.data(), N);
  }
  void Field(std::string_view name, std::optional<std::vector<std::string>>& value);
  template <class E>
    requires std::is_enum_v<E>
  void Field(std::string_view name, E& value, std::string_view enumType) {
    int raw = static_cast<int>(value);
    Enum(name, raw, enumType);
    value = static_cast<E>(raw);
  }

 private:
  const nrbf::Member* Find(std::string_view name, nrbf::BinaryType expected) const;
  [[noreturn]] void Fail(std::string_view name, std::string_view what) const;
  void Dates(std::string_view name, DateTime* dates, std::size_t count);
  void Enum(std::string_view name, int& value, std::string_view enumType);

  const nrbf::Object& object_;
};

}  // namespace nk
