// The metrics of one font face, as text layout needs them: each code point's advance in
// ems, unhinted, so a text laid out at any size and scale keeps its proportions (the
// renderer draws each glyph centred in the cell of its advance), and the face's vertical
// extent. Read with FreeType from the face's own tables; answers are cached. One thread at
// a time.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "platform/font/FontFace.h"

namespace nk {

class FontMetrics {
 public:
  // Null, with the reason in error, when FreeType cannot open the face.
  static std::unique_ptr<FontMetrics> Open(const FontFace& face, std::string* error = nullptr);
  ~FontMetrics();
  FontMetrics(const FontMetrics&) = delete;
  FontMetrics& operator=(const FontMetrics&) = delete;

  // In ems: the distances above and below the baseline (both positive), the gap the face
  // asks between lines, and the height of a lower-case x.
  struct Vertical {
    float ascent = 0.88f;
    float descent = 0.12f;
    float lineGap = 0;
    float xHeight = 0.5f;
  };
  const Vertical& vertical() const { return vertical_; }

  // The advance of a code point in ems; a code point the face lacks advances as the face's
  // missing-glyph box does.
  float AdvanceEm(char32_t codePoint);
  bool HasGlyph(char32_t codePoint) const;

 private:
  struct Library;
  FontMetrics(std::unique_ptr<Library> library);

  std::unique_ptr<Library> library_;
  Vertical vertical_;
  std::unordered_map<char32_t, float> advances_;
};

}  // namespace nk
