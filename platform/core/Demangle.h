// Readable names of C++ types, for logs, tree dumps and error messages.
#pragma once

#include <string>
#include <typeinfo>

namespace nk {

// The demangled name with its namespaces ("std::string" reads in full).
std::string DemangledName(const std::type_info& type);

}  // namespace nk
