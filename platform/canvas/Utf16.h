// UTF-8 <-> UTF-16 for the canvas, which counts text in UTF-16 code units (character
// positions of texts and input fields). Bytes that are not UTF-8 become U+FFFD.
// Kept private to the canvas until the shared text helpers take it over.
#pragma once

#include <string>
#include <string_view>

namespace nk::canvas_detail {

std::u16string ToUtf16(std::string_view utf8);
std::string ToUtf8(std::u16string_view utf16);

}  // namespace nk::canvas_detail
