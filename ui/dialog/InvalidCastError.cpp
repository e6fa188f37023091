#include "ui/dialog/InvalidCastError.h"

#include <fmt/format.h>

#include "platform/core/Demangle.h"

namespace nk {

InvalidCastError::InvalidCastError(std::string_view key, const std::type_info& wanted, const std::type_info& held)
    : std::runtime_error(fmt::format("Specified cast is not valid: the parameter \"{}\" holds {}, not {}", key,
                                     DemangledName(held), DemangledName(wanted))),
      key_(key) {}

}  // namespace nk
