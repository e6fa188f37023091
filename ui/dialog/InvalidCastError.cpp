/*
 * Builds the message of a parameter type mismatch from the two type_info objects and keeps its own
 * copy of the key.
 */
#include "ui/dialog/InvalidCastError.h"

#include <fmt/format.h>

#include "platform/core/Demangle.h"

namespace nk {

namespace {

std::string Label(const std::type_info& type) {
  // Demangled, std::string reads as a long basic_string template, so it gets its short name.
  if (type == typeid(std::string)) return "std::string";
  return DemangledName(type);
}

}  // namespace

InvalidCastError::InvalidCastError(std::string_view key, const std::type_info& wanted, const std::type_info& held)
    : std::runtime_error(fmt::format("Specified cast is not valid: the parameter \"{}\" holds {}, not {}", key,
                                     Label(held), Label(wanted))),
      key_(key) {}

}  // namespace nk
