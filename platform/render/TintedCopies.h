// Copies of one picture with every texel multiplied by a colour, as SDL's software renderer
// modulates a texel by a vertex colour (each channel times the colour's, divided by 255 and
// cut to a whole number): drawing such a copy in white is a plain copy or blend, which
// SDL's software renderer does about ten times faster than a colour-modulated one. A copy
// is made once per colour and kept while frames ask for it; one that a whole frame did not
// ask for is dropped. Making a copy costs a pass over the whole picture, so a copy
// is made at once only where the picture is no larger than what the item draws of it, and
// otherwise once the same colour was asked for in the frame before too (a steady colour,
// not one step of a fade). At most kMaxCopies colours are kept per picture.
#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/canvas/Bitmap.h"

namespace nk {

class TintedCopies {
 public:
  static constexpr std::size_t kMaxCopies = 4;

  // Writes the tinted copy's pixels (ARGB8888, rows of pitch bytes).
  using Fill = std::function<void(std::uint32_t* pixels, int pitch, Rgba8 tint)>;

  TintedCopies() = default;
  ~TintedCopies();
  TintedCopies(const TintedCopies&) = delete;
  TintedCopies& operator=(const TintedCopies&) = delete;
  TintedCopies(TintedCopies&& other) noexcept;
  TintedCopies& operator=(TintedCopies&& other) noexcept;

  // The copy of a width x height picture in revision (which moves on whenever its pixels
  // change) times tint, made with fill when due; null when none is due yet (draw the picture
  // modulated) or SDL refuses one. drawnPixels: what the item covers of the target.
  SDL_Texture* Get(SDL_Renderer* renderer, int width, int height, std::uint64_t revision, Rgba8 tint,
                   std::int64_t drawnPixels, const Fill& fill);
  // Called once a frame, before the frame asks: drops the copies the frame before did not
  // ask for.
  void NextFrame();
  std::size_t size() const { return copies_.size(); }
  void Clear();

 private:
  struct Copy {
    Rgba8 tint;
    SDL_Texture* texture = nullptr;
    std::uint64_t revision = 0;
    bool used = false;
  };

  std::vector<Copy> copies_;
  // Colours asked for without a copy, in this frame and the one before.
  std::vector<Rgba8> asked_, askedBefore_;
};

// Fills of the two kinds of picture the renderer tints: straight RGBA texels, and the glyph
// atlas's white glyphs of which only the coverage (alpha) is kept.
void TintRgba(const std::uint8_t* rgba, int width, int height, std::uint32_t* out, int pitch, Rgba8 tint);
void TintCoverage(const std::uint8_t* coverage, int width, int height, std::uint32_t* out, int pitch, Rgba8 tint);

}  // namespace nk
