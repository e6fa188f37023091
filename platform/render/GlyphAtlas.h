// The glyphs of the canvas's text for one SDL renderer: each code point at each pixel size
// is drawn once with SDL_ttf (white, with its coverage in alpha, so vertex colours tint
// it) into shared atlas textures. A glyph's picture spans its advance and the font's full
// line height. The canvas's character cell is the em box, with the baseline 88% of the em
// from its top (the ideographic em box of CJK fonts): the picture reaches a little above
// and below the cell, and is centred across it.
#pragma once

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/canvas/Bitmap.h"
#include "platform/font/FontLocator.h"
#include "platform/render/TintedCopies.h"

namespace nk {

class GlyphAtlas {
 public:
  static constexpr int kPageSize = 1024;
  // Past this many pages the atlas starts again at the next frame.
  static constexpr int kMaxPages = 6;
  static constexpr int kMaxPixelSize = 400;
  static constexpr float kBaselineFromTop = 0.88f;

  struct Glyph {
    // Null: nothing to draw (a space, a code point the font lacks).
    SDL_Texture* page = nullptr;
    // The picture in its page, in pixels.
    SDL_Rect rect{};
    // The picture's top and bottom edges in the cell's vertical coordinate (0 at the
    // cell's bottom, 1 at its top).
    float vTop = 1;
    float vBottom = 0;
    // The picture's width in ems (its advance); it is centred in its cell, not stretched.
    float widthEm = 1;
  };

  // Fails (null, with the reason in error) when SDL_ttf cannot open the face.
  static std::unique_ptr<GlyphAtlas> Create(SDL_Renderer* renderer, const FontFace& face, std::string* error);
  ~GlyphAtlas();
  GlyphAtlas(const GlyphAtlas&) = delete;
  GlyphAtlas& operator=(const GlyphAtlas&) = delete;

  // Called before each frame is built: drops everything once the pages ran over.
  void BeginFrame();
  const Glyph& Get(char32_t codePoint, int pixelSize);
  int pageCount() const { return static_cast<int>(pages_.size()); }
  // Moves on whenever the pages start again, so frames drawn before compare unequal.
  std::uint64_t generation() const { return generation_; }
  // The page times tint (see TintedCopies), kept in step with the glyphs added to it; null
  // when page is none of this atlas's or no copy is due.
  SDL_Texture* Tinted(SDL_Texture* page, Rgba8 tint, std::int64_t drawnPixels);

 private:
  struct Page {
    SDL_Texture* texture = nullptr;
    int shelfX = 0, shelfY = 0, shelfHeight = 0;
    // What the tinted copies are made from: the glyphs are white, so their alpha is all.
    std::vector<std::uint8_t> coverage;
    // Moves on with every glyph added.
    std::uint64_t revision = 0;
    TintedCopies tinted;
  };
  GlyphAtlas(SDL_Renderer* renderer, TTF_Font* font);
  Glyph Render(char32_t codePoint, int pixelSize);
  // A place for a picture of this size, in a new page when the last one is full.
  bool Place(int width, int height, Page*& page, SDL_Point& at);
  void Reset();

  SDL_Renderer* renderer_;
  TTF_Font* font_;
  int fontPixelSize_ = 0;
  std::uint64_t generation_ = 1;
  std::vector<Page> pages_;
  std::unordered_map<std::uint64_t, Glyph> glyphs_;
};

}  // namespace nk
