// The share picture's geometry, in whole pixels: the centred portrait 9:16 part of the
// screen, and the framed form for picture posts, 1080 x 1350 with the 9:16 picture laid at
// (160, 0) as 760 x 1350 over the frame. Integer arithmetic throughout, so every screen
// size gives one exact answer (a float 16/9 makes 863.99... of a 864-pixel width).
#pragma once

#include "platform/canvas/Bitmap.h"
#include "platform/canvas/BitmapOps.h"

namespace nk {

class ShareCapture {
 public:
  static constexpr int kFramedWidth = 1080;
  static constexpr int kFramedHeight = 1350;
  static constexpr int kInsetWidth = 760;
  static constexpr int kInsetHeight = 1350;
  static constexpr int kInsetX = 160;
  static constexpr int kInsetY = 0;

  // The part of a width x height screen (rows from the top) that the 9:16 picture takes: a
  // screen taller than 9:16 loses rows, one wider loses columns, each down to the whole
  // pixels of its 9:16 size (height 16W/9 or width 9H/16, rounded down); the cut is shared
  // out with its odd pixel at the top or on the right, as the engine's bottom-left
  // rectangle at (cut / 2, cut / 2) reads in rows from the top. A screen of exactly 9:16 is
  // taken whole.
  static PixelRect NineSixteenRect(int width, int height);
  // SSNoFrame: that part of the screen, opaque.
  static Bitmap NineSixteen(const Bitmap& screen);
  // InstaFrame: the frame scaled to 1080 x 1350, then the picture scaled to 760 x 1350 at
  // (160, 0) over it; opaque. Without a frame the margins are white.
  static Bitmap Framed(const Bitmap& picture, const Bitmap& frame);
};

}  // namespace nk
