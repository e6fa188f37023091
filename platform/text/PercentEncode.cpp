/*
 * Copies unreserved ASCII and escapes other bytes singly, so a two-byte UTF-8 character becomes
 * two escapes.
 */
#include "platform/text/PercentEncode.h"

namespace nk {

std::string PercentEncode(std::string_view value) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string encoded;
  encoded.reserve(value.size());
  for (unsigned char c : value) {
    const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                            c == '_' || c == '.' || c == '~';
    if (unreserved) {
      encoded += static_cast<char>(c);
      continue;
    }
    encoded += '%';
    // High nibble first: a space, 0x20, gives "%20". The unsigned c keeps both indexes within
    // 0..15.
    encoded += kHex[c >> 4];
    encoded += kHex[c & 0x0f];
  }
  return encoded;
}

}  // namespace nk
