#include "platform/fields/JsonFieldWriter.h"

#include <charconv>

#include "platform/text/DateTimeFormat.h"

namespace nk {

void JsonFieldWriter::Field(std::string_view key, float field) {
  // The shortest text that reads back as the float, as a double: 9.1f is 9.1, not 9.10000038.
  char text[32];
  const auto [end, error] = std::to_chars(text, text + sizeof text, field);
  double value = field;
  if (error == std::errc()) std::from_chars(text, end, value);
  object_[std::string(key)] = value;
}

void JsonFieldWriter::Field(std::string_view key, DateTime field) {
  object_[std::string(key)] = FormatDateTime(field, "yyyy-MM-dd HH:mm:ss");
}

}  // namespace nk
