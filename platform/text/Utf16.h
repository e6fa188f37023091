// UTF-8 text measured and cut the way the app's rules count: in UTF-16 code units. Text stays
// UTF-8; these convert where counting matters. Malformed input never fails: each bad sequence
// becomes U+FFFD (an unpaired surrogate on the UTF-16 side as well).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace nk {

// The two halves of a surrogate pair.
constexpr bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
constexpr bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view utf16);

// Code units the text has in UTF-16 (after replacing malformed sequences).
std::size_t Utf16Length(std::string_view utf8);

// Whether the bytes are well-formed UTF-8 (no overlong forms, surrogates or bytes past U+10FFFF).
bool IsValidUtf8(std::string_view bytes);

// The runtime's Substring on the UTF-16 form, clamped to the text instead of throwing; a cut
// through a surrogate pair leaves a U+FFFD for the broken half.
std::string Utf16Substring(std::string_view utf8, std::size_t start, std::size_t length = std::u16string::npos);

}  // namespace nk
