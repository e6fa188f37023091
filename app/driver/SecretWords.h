// The words of the driver that carry credentials: the request keys whose values are ids,
// passwords, tokens or addresses, masked wherever the driver prints them.
#pragma once

#include <string>
#include <string_view>

namespace nk {

// Whatever the letters' case.
bool IsSecretKey(std::string_view key);
// A "type" line with its text as "***": what is typed into a private field.
std::string MaskTypedText(std::string_view line);
// The command line as it is, or, when a KEY=VALUE word has a secret key, its words again
// with those values as "***" (words with spaces or quotes quoted as the driver reads them).
std::string MaskSecretWords(std::string_view line);

}  // namespace nk
