// A face in a font file: the file and, for a collection (.ttc), which face of it.
#pragma once

#include <filesystem>

namespace nk {

struct FontFace {
  std::filesystem::path file;
  // The face inside a collection; 0 for a single-face file.
  int index = 0;
  bool operator==(const FontFace&) const = default;
};

}  // namespace nk
