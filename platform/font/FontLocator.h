// Finds the font files the canvas's texts are laid out and drawn with: a Japanese face
// from the system's fonts (fontconfig), else one of the known places where Debian's
// fonts-noto-cjk puts it. Texts use the proportional face; a text that asks for the
// monospaced one by its family name gets it. A family name ending in kBoldSuffix asks for
// the family's bold face.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/font/FontFace.h"

namespace nk {

class FontLocator {
 public:
  static constexpr std::string_view kDefaultFamily = "Noto Sans CJK JP";
  static constexpr std::string_view kMonospaceFamily = "Noto Sans Mono CJK JP";
  static constexpr std::string_view kSerifFamily = "Noto Serif CJK JP";
  static constexpr std::string_view kBoldSuffix = ":bold";

  // The face for a family name ("" means the default one); it must draw Japanese kana.
  // None, with what was tried in error, when no such font is installed.
  static std::optional<FontFace> Find(std::string_view family = {}, std::string* error = nullptr);
};

}  // namespace nk
