/*
 * Finds a header by scanning the list in its received order; the returned pointer refers into the
 * request and lasts only as long as its headers stay unchanged.
 */
#include "tools/local_server/RecordedRequest.h"

#include <algorithm>
#include <cctype>

namespace nk::localserver {

const std::string* RecordedRequest::Header(std::string_view name) const {
  for (const auto& [key, value] : headers) {
    // The four-iterator form also compares lengths, so a mere prefix does not match.
    if (std::equal(key.begin(), key.end(), name.begin(), name.end(), [](unsigned char a, unsigned char b) {
          return std::tolower(a) == std::tolower(b);
        }))
      return &value;
  }
  return nullptr;
}

}  // namespace nk::localserver
