/*
 * Open loads the face and refuses one without an em size, so the divisions by units_per_EM that
 * follow never meet zero. The constructor reads the vertical metrics once, while advances are
 * looked up on demand and stored by code point.
 */
#include "platform/font/FontMetrics.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>

namespace nk {

// Owns both FreeType handles. The face goes first because closing the library destroys its
// remaining faces; the null checks let a half-finished Open clean up on return.
struct FontMetrics::Library {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  ~Library() {
    if (face) FT_Done_Face(face);
    if (library) FT_Done_FreeType(library);
  }
};

std::unique_ptr<FontMetrics> FontMetrics::Open(const FontFace& face, std::string* error) {
  auto library = std::make_unique<Library>();
  if (FT_Init_FreeType(&library->library) != 0) {
    if (error) *error = "FreeType does not start";
    return nullptr;
  }
  if (FT_New_Face(library->library, face.file.c_str(), face.index, &library->face) != 0) {
    if (error) *error = "cannot open the font " + face.file.string() + " (face " + std::to_string(face.index) + ")";
    return nullptr;
  }
  // Faces holding only bitmaps have no em size.
  if (library->face->units_per_EM == 0) {
    if (error) *error = "the font " + face.file.string() + " has no outline metrics";
    return nullptr;
  }
  return std::unique_ptr<FontMetrics>(new FontMetrics(std::move(library)));
}

FontMetrics::FontMetrics(std::unique_ptr<Library> library) : library_(std::move(library)) {
  const FT_Face face = library_->face;
  const float em = static_cast<float>(face->units_per_EM);
  // Without a positive ascender the defaults stay. FreeType's descender is normally negative,
  // hence the sign change: with an em of 1000, ascender 880, descender -120 and height 1200 give
  // 0.88, 0.12 and a gap of 0.2.
  if (face->ascender > 0) {
    vertical_.ascent = static_cast<float>(face->ascender) / em;
    vertical_.descent = -static_cast<float>(face->descender) / em;
    vertical_.lineGap = std::max(0.0f, static_cast<float>(face->height - face->ascender + face->descender) / em);
  }
  const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
  // The x-height exists from version 2 of the OS/2 table on; otherwise the default of 0.5 stays.
  if (os2 && os2->version >= 2 && os2->sxHeight > 0) vertical_.xHeight = static_cast<float>(os2->sxHeight) / em;
}

// Defined here, where Library is a complete type, as unique_ptr needs to delete it.
FontMetrics::~FontMetrics() = default;

float FontMetrics::AdvanceEm(char32_t codePoint) {
  auto it = advances_.find(codePoint);
  if (it != advances_.end()) return it->second;
  FT_Face face = library_->face;
  const FT_UInt glyph = FT_Get_Char_Index(face, static_cast<FT_ULong>(codePoint));
  FT_Fixed advance = 0;
  float em = 0;
  // Unscaled advances come in font units: 500 in an em of 1000 gives 0.5. If the call fails, 0 is
  // cached as the answer.
  if (FT_Get_Advance(face, glyph, FT_LOAD_NO_SCALE, &advance) == 0)
    em = static_cast<float>(advance) / static_cast<float>(face->units_per_EM);
  advances_.emplace(codePoint, em);
  return em;
}

bool FontMetrics::HasGlyph(char32_t codePoint) const {
  return FT_Get_Char_Index(library_->face, static_cast<FT_ULong>(codePoint)) != 0;
}

}  // namespace nk
