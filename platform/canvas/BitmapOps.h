// Cutting, scaling and pasting bitmaps in memory, for pictures the app composes itself (the
// share picture and its frame). Sizes and positions are whole pixels from the top left.
#pragma once

#include "platform/canvas/Bitmap.h"

namespace nk {

struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
  constexpr bool operator==(const PixelRect&) const = default;
};

// The part of source inside rect; what of rect lies outside source is transparent.
Bitmap Crop(const Bitmap& source, PixelRect rect);
// source drawn to width x height with a tent filter as wide as one source or one target
// pixel, whichever is larger (bilinear when enlarging, every source pixel counted when
// shrinking), in premultiplied alpha, so that clear pixels give no dark fringes. A source of
// that size comes back as it is; an empty one or an empty size gives an empty bitmap.
Bitmap Resized(const Bitmap& source, int width, int height);
// Puts source over target with its top left at (x, y), replacing the pixels it covers (no
// blending), clipped to target.
void CopyInto(Bitmap& target, const Bitmap& source, int x, int y);

}  // namespace nk
