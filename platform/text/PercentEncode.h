// Percent-encoding of a value put into a web address: every byte but the unreserved
// characters (letters, digits, "-", "_", ".", "~") becomes %XX, so no value can change the
// address beyond its own place in it.
#pragma once

#include <string>
#include <string_view>

namespace nk {

std::string PercentEncode(std::string_view value);

}  // namespace nk
