// Finds the font file the canvas draws its text with: a Japanese face from the system's
// fonts (fontconfig), else one of the known places where Debian's fonts-noto-cjk puts it.
// The canvas lays text out in half-width cells for ASCII and full-width cells for the rest,
// so the face asked for is the monospaced Japanese one, whose advances match those cells.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace nk {

struct FontFace {
  std::filesystem::path file;
  // The face inside a collection (.ttc); 0 for a single-face file.
  int index = 0;
};

class FontLocator {
 public:
  static constexpr std::string_view kDefaultFamily = "Noto Sans Mono CJK JP";

  // The face for a family name ("" means the default one); it must draw Japanese kana.
  // None, with what was tried in error, when no such font is installed.
  static std::optional<FontFace> Find(std::string_view family = {}, std::string* error = nullptr);
};

}  // namespace nk
