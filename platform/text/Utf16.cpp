/*
 * Converts between UTF-8 and UTF-16 through ICU, and builds measuring and cutting on those
 * conversions. Long text goes through in slices, because ICU counts in int32, and each slice is
 * appended to the result. A slice boundary must not split a character, or both halves would turn
 * into U+FFFD. Utf16Length and Utf16Substring convert the whole text on each call, so their cost
 * grows with its length.
 */
#include "platform/text/Utf16.h"

#include <unicode/ustring.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <climits>

namespace nk {
namespace {

constexpr UChar32 kReplacement = 0xFFFD;

}  // namespace

std::u16string Utf8ToUtf16(std::string_view utf8) {
  std::u16string out;
  // ICU takes int32 lengths: convert in slices that end on a lead byte.
  while (!utf8.empty()) {
    std::size_t take = std::min<std::size_t>(utf8.size(), INT32_MAX / 2);
    // Steps back while the next slice would begin with a continuation byte. Three steps are
    // enough, as a UTF-8 character has at most three of them.
    for (int back = 0; back < 3 && take < utf8.size() && (static_cast<unsigned char>(utf8[take]) & 0xC0) == 0x80; ++back) {
      --take;
    }
    const std::string_view slice = utf8.substr(0, take);
    utf8.remove_prefix(take);
    // A byte never makes more than one unit: one pass into room for all of them.
    const std::size_t at = out.size();
    out.resize(at + slice.size());
    UErrorCode status = U_ZERO_ERROR;
    int32_t written = 0;
    u_strFromUTF8WithSub(reinterpret_cast<UChar*>(out.data() + at), static_cast<int32_t>(slice.size()), &written,
                         slice.data(), static_cast<int32_t>(slice.size()), kReplacement, nullptr, &status);
    // A slice that fills its room exactly yields only a "not terminated" warning, which U_FAILURE
    // does not count. On a real failure the text converted so far is returned.
    if (U_FAILURE(status)) {
      out.resize(at);
      return out;
    }
    out.resize(at + static_cast<std::size_t>(written));
  }
  return out;
}

std::string Utf16ToUtf8(std::u16string_view utf16) {
  std::string out;
  while (!utf16.empty()) {
    // One unit makes at most three UTF-8 bytes, so a quarter of the int32 range keeps the output
    // length within int32.
    std::size_t take = std::min<std::size_t>(utf16.size(), INT32_MAX / 4);
    // If the next slice would start with a low surrogate, the unit before it moves over too,
    // keeping a pair together.
    if (take < utf16.size() && take > 0 && (utf16[take] & 0xFC00) == 0xDC00) --take;
    const std::u16string_view slice = utf16.substr(0, take);
    utf16.remove_prefix(take);
    UErrorCode status = U_ZERO_ERROR;
    int32_t needed = 0;
    const UChar* source = reinterpret_cast<const UChar*>(slice.data());
    // A measuring pass without a buffer: the overflow status is expected here, and needed receives
    // the byte count.
    u_strToUTF8WithSub(nullptr, 0, &needed, source, static_cast<int32_t>(slice.size()), kReplacement, nullptr, &status);
    if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status)) return out;
    const std::size_t at = out.size();
    out.resize(at + static_cast<std::size_t>(needed));
    // ICU functions return at once when handed a failed status, so the overflow must be cleared
    // before the real pass.
    status = U_ZERO_ERROR;
    u_strToUTF8WithSub(out.data() + at, needed, nullptr, source, static_cast<int32_t>(slice.size()), kReplacement,
                       nullptr, &status);
  }
  return out;
}

std::size_t Utf16Length(std::string_view utf8) { return Utf8ToUtf16(utf8).size(); }

bool IsValidUtf8(std::string_view bytes) {
  const auto* s = reinterpret_cast<const std::uint8_t*>(bytes.data());
  const std::int64_t length = static_cast<std::int64_t>(bytes.size());
  std::int64_t i = 0;
  while (i < length) {
    UChar32 c = 0;
    // U8_NEXT moves i past one sequence and sets c negative if it is ill-formed.
    U8_NEXT(s, i, length, c);
    if (c < 0) return false;
  }
  return true;
}

std::string Utf16Substring(std::string_view utf8, std::size_t start, std::size_t length) {
  const std::u16string text = Utf8ToUtf16(utf8);
  // substr throws for a start past the end, hence the check; it clamps the length itself.
  if (start >= text.size()) return {};
  return Utf16ToUtf8(std::u16string_view(text).substr(start, length));
}

}  // namespace nk
