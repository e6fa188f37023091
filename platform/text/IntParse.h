// The runtime's integer reading of a text (int.Parse): optional white space around an
// optional sign and decimal digits, within the 32-bit range. Anything else reads as none.
#pragma once

#include <optional>
#include <string_view>

namespace nk {

std::optional<int> ParseInt32(std::string_view text);
std::optional<int> ParseInt32(std::u16string_view text);

}  // namespace nk
