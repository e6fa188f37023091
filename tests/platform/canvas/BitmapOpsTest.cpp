/*
 * Checks cropping, resizing and copying of bitmaps against pixels worked out by hand. Sources are
 * either a ramp, whose red and green hold each pixel's own coordinates, so that a result pixel
 * tells where it came from, or bitmaps of one or two colours, whose averages are easy to compute.
 * The edge cases are rectangles that hang over the border, empty sizes and clear pixels. Each test
 * builds its own bitmaps.
 */
#include "platform/canvas/BitmapOps.h"

#include <gtest/gtest.h>

namespace nk {
namespace {

constexpr Rgba8 kRed{255, 0, 0, 255};
constexpr Rgba8 kBlue{0, 0, 255, 255};

// Pixel (x, y) holds x in red and y in green.
Bitmap Ramp(int width, int height) {
  Bitmap out(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) out.Set(x, y, {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 0, 255});
  return out;
}

TEST(BitmapOps, CropTakesTheRectangleAndLeavesWhatLiesOutsideClear) {
  const Bitmap ramp = Ramp(10, 8);
  const Bitmap inside = Crop(ramp, {2, 3, 4, 2});
  ASSERT_EQ(inside.width(), 4);
  ASSERT_EQ(inside.height(), 2);
  EXPECT_EQ(inside.At(0, 0), (Rgba8{2, 3, 0, 255}));
  EXPECT_EQ(inside.At(3, 1), (Rgba8{5, 4, 0, 255}));

  // Asks for columns 8 to 11 and rows -1 to 1, but the ramp ends at column 9 and starts at row 0.
  // So (0, 0) falls on source (8, -1) and stays clear, while (1, 2) falls on source (9, 1).
  const Bitmap overhanging = Crop(ramp, {8, -1, 4, 3});
  EXPECT_EQ(overhanging.At(0, 0), Rgba8{});
  EXPECT_EQ(overhanging.At(0, 1), (Rgba8{8, 0, 0, 255}));
  EXPECT_EQ(overhanging.At(1, 2), (Rgba8{9, 1, 0, 255}));
  EXPECT_EQ(overhanging.At(2, 1), Rgba8{});
  EXPECT_TRUE(Crop(ramp, {0, 0, 0, 5}).empty());
}

TEST(BitmapOps, ResizedKeepsFlatColoursAndTheSameSize) {
  const Bitmap ramp = Ramp(7, 5);
  EXPECT_EQ(Resized(ramp, 7, 5), ramp);
  EXPECT_TRUE(Resized(Bitmap(), 4, 4).empty());
  EXPECT_TRUE(Resized(ramp, 0, 4).empty());
  for (auto [w, h] : {std::pair{3, 2}, {16, 11}, {1, 1}, {760, 1350}}) {
    const Bitmap flat = Resized(Bitmap(20, 30, kRed), w, h);
    ASSERT_EQ(flat.width(), w);
    ASSERT_EQ(flat.height(), h);
    EXPECT_EQ(flat.At(0, 0), kRed);
    EXPECT_EQ(flat.At(w - 1, h - 1), kRed);
    EXPECT_EQ(flat.At(w / 2, h / 2), kRed);
  }
}

TEST(BitmapOps, ResizedAveragesWhenShrinkingAndInterpolatesWhenEnlarging) {
  // Two columns, red and blue: halved, the one pixel is their mean.
  Bitmap pair(2, 1);
  pair.Set(0, 0, kRed);
  pair.Set(1, 0, kBlue);
  // Red and blue are each 255 / 2 = 127.5, rounded up to 128.
  EXPECT_EQ(Resized(pair, 1, 1).At(0, 0), (Rgba8{128, 0, 128, 255}));
  // Stripes one pixel wide shrunk by four show no stripes any more.
  Bitmap stripes(64, 4);
  for (int x = 0; x < 64; ++x)
    for (int y = 0; y < 4; ++y) stripes.Set(x, y, x % 2 ? Rgba8{255, 255, 255, 255} : Rgba8{0, 0, 0, 255});
  const Bitmap grey = Resized(stripes, 16, 1);
  for (int x = 1; x < 15; ++x) EXPECT_NEAR(grey.At(x, 0).r, 128, 2) << x;
  // Enlarged fourfold, the ramp rises evenly between the centres of its pixels.
  const Bitmap wide = Resized(Ramp(4, 1), 16, 1);
  EXPECT_EQ(wide.At(0, 0).r, 0);
  EXPECT_EQ(wide.At(15, 0).r, 3);
  for (int x = 2; x < 14; ++x) EXPECT_LE(wide.At(x - 1, 0).r, wide.At(x, 0).r);
}

TEST(BitmapOps, ResizedGivesClearPixelsNoDarkFringe) {
  Bitmap edge(2, 1);
  edge.Set(0, 0, {255, 255, 255, 255});
  edge.Set(1, 0, {0, 0, 0, 0});
  // Colour is weighted by alpha: white at 255 and black at 0 give red 255, where a plain mean
  // would give 128. Alpha itself is the plain mean, 127.5 rounded to 128.
  const Rgba8 mixed = Resized(edge, 1, 1).At(0, 0);
  EXPECT_EQ(mixed.r, 255);
  EXPECT_EQ(mixed.a, 128);
}

TEST(BitmapOps, CopyIntoReplacesWhatItCoversClippedToTheTarget) {
  Bitmap target(6, 4, kBlue);
  // Covers columns 4 to 6 and rows -1 to 1; column 6 and row -1 are dropped, and (5, 2) lies just
  // below, so it stays blue.
  CopyInto(target, Bitmap(3, 3, kRed), 4, -1);
  EXPECT_EQ(target.At(3, 0), kBlue);
  EXPECT_EQ(target.At(4, 0), kRed);
  EXPECT_EQ(target.At(5, 1), kRed);
  EXPECT_EQ(target.At(5, 2), kBlue);
  Bitmap clear(2, 2);
  CopyInto(target, clear, 0, 0);
  EXPECT_EQ(target.At(1, 1), Rgba8{});
  CopyInto(target, Bitmap(3, 3, kRed), 10, 10);
  EXPECT_EQ(target.At(0, 3), kBlue);
}

}  // namespace
}  // namespace nk
