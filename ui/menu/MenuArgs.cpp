/*
 * Turns parameters of several types into text and parses that text into typed fields. ReadMenuArgs
 * passes each value it finds through ParamTextForm, then through the ReadMenuArg overload for the
 * field's type, and logs when that returns false.
 */
#include "ui/menu/MenuArgs.h"

#include <cstdint>

#include "platform/core/Log.h"
#include "platform/text/IntParse.h"

namespace nk {

// The pointer form of any_cast gives null unless the stored type matches exactly, so a float or an
// unsigned value ends as empty text, which ReadMenuArgs skips like a missing key.
std::string ParamTextForm(const std::any& value) {
  if (const auto* i = std::any_cast<int>(&value)) return std::to_string(*i);
  if (const auto* l = std::any_cast<std::int64_t>(&value)) return std::to_string(*l);
  if (const auto* b = std::any_cast<bool>(&value)) return *b ? "True" : "False";
  if (const auto* s = std::any_cast<std::string>(&value)) return *s;
  if (const auto* c = std::any_cast<const char*>(&value)) return *c ? *c : "";
  return {};
}

bool ReadMenuArg(std::string_view text, int& field) {
  const std::optional<int> value = ParseInt32(text);
  if (!value) return false;
  field = *value;
  return true;
}

bool ReadMenuArg(std::string_view text, bool& field) {
  // Other text, such as "1" or "TRUE", reads as false and still counts as read, so a flag never
  // causes a log line.
  field = text == "True" || text == "true";
  return true;
}

bool ReadMenuArg(std::string_view text, std::string& field) {
  field.assign(text);
  return true;
}

void LogUnreadMenuArg(std::string_view key, std::string_view text) {
  Log::Warning("Menu argument \"{}\": \"{}\" is no number; its default it is", key, text);
}

}  // namespace nk
