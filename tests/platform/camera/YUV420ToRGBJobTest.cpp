#include "platform/camera/YUV420ToRGBJob.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "platform/camera/FrameLayout.h"
#include "platform/core/WorkerPool.h"

namespace nk {
namespace {

// A planar frame: Y rows of yStride, then U and V planes of h / 2 rows of uvStride with
// samples pixelStride apart; every Y byte y, every chroma pair (u, v) unless set.
struct TestFrame {
  int w, h, yStride, uvStride, pixelStride;
  std::vector<std::uint8_t> bytes;

  TestFrame(int w, int h, std::uint8_t y, std::uint8_t u, std::uint8_t v, int yPad = 0, int pixelStride = 1)
      : w(w), h(h), yStride(w + yPad), uvStride(((w + 1) / 2) * pixelStride), pixelStride(pixelStride) {
    bytes.assign(static_cast<std::size_t>(yStride * h + 2 * uvStride * (h / 2)), 0);
    for (int r = 0; r < h; ++r)
      for (int x = 0; x < w; ++x) Y(x, r) = y;
    for (int r = 0; r < h / 2; ++r)
      for (int b = 0; b < (w + 1) / 2; ++b) U(b, r) = u, V(b, r) = v;
  }
  std::uint8_t& Y(int x, int row) { return bytes[static_cast<std::size_t>(row * yStride + x)]; }
  std::uint8_t& U(int b, int chromaRow) { return bytes[static_cast<std::size_t>(yStride * h + chromaRow * uvStride + b * pixelStride)]; }
  std::uint8_t& V(int b, int chromaRow) {
    return bytes[static_cast<std::size_t>(yStride * h + uvStride * (h / 2) + chromaRow * uvStride + b * pixelStride)];
  }
  std::vector<ColorRGB24> Convert() const {
    std::vector<ColorRGB24> colors(static_cast<std::size_t>(w * h), ColorRGB24(1, 2, 3));
    YUV420ToRGBJob job{bytes, colors, w, h, yStride, uvStride, pixelStride};
    EXPECT_TRUE(job.Fits());
    if (!job.Fits()) return colors;
    for (int y = 0; y < h; ++y) job.Execute(y);
    return colors;
  }
};

TEST(YUV420ToRGBJob, HandComputedPixels) {
  struct Case {
    const char* what;
    std::uint8_t y, u, v;
    ColorRGB24 expected;
  };
  const Case cases[] = {
      {"black", 0, 128, 128, {0, 0, 0}},
      {"white", 255, 128, 128, {255, 255, 255}},
      {"grey stays grey, no offset of 16", 16, 128, 128, {16, 16, 16}},
      // U = 72, V = -78: dR = trunc(-106.915) = -106 (toward zero), dG = trunc(54.444 - 24.310)
      // = 30, dB = trunc(124.736) = 124; red clamps at 0.
      {"truncation toward zero, red clamped low", 100, 200, 50, {0, 130, 224}},
      // V = 127: dR = trunc(174.08) = 174, dG = trunc(-88.646) = -88, dB = 0.
      {"red clamped high", 200, 128, 255, {255, 112, 200}},
      // U = -128: dB = trunc(-221.753) = -221, dG = trunc(43.217) = 43.
      {"blue clamped low, green up", 50, 0, 128, {50, 93, 0}},
  };
  for (const Case& c : cases) {
    const TestFrame frame(2, 2, c.y, c.u, c.v);
    for (const ColorRGB24& pixel : frame.Convert()) EXPECT_EQ(pixel, c.expected) << c.what;
  }
}

TEST(YUV420ToRGBJob, TheFirstSourceRowEndsInTheLastTextureRow) {
  TestFrame frame(2, 4, 0, 128, 128);
  for (int row = 0; row < 4; ++row)
    for (int x = 0; x < 2; ++x) frame.Y(x, row) = static_cast<std::uint8_t>(10 * row + x);
  const std::vector<ColorRGB24> colors = frame.Convert();
  for (int row = 0; row < 4; ++row)
    for (int x = 0; x < 2; ++x)
      EXPECT_EQ(colors[static_cast<std::size_t>(2 * (3 - row) + x)].r, 10 * row + x) << "source row " << row;
}

TEST(YUV420ToRGBJob, ChromaIsSharedByTwoPixelsAndTwoRowsAndReadThroughTheStrides) {
  // Padded Y rows and chroma samples two bytes apart, as phones deliver them.
  TestFrame frame(4, 4, 100, 128, 128, /*yPad=*/3, /*pixelStride=*/2);
  frame.V(1, 1) = 228;  // V = 100: dR = trunc(137.07) = 137, dG = trunc(-69.8) = -69
  const std::vector<ColorRGB24> colors = frame.Convert();
  for (int row = 0; row < 4; ++row)
    for (int x = 0; x < 4; ++x) {
      const bool tinted = row >= 2 && x >= 2;
      const ColorRGB24 expected = tinted ? ColorRGB24(237, 31, 100) : ColorRGB24(100, 100, 100);
      EXPECT_EQ(colors[static_cast<std::size_t>(4 * (3 - row) + x)], expected) << "x " << x << " row " << row;
    }
}

TEST(YUV420ToRGBJob, NarrowAndOddWidths) {
  // An odd width leaves its last column as it was; a width below 2 writes nothing.
  const std::vector<ColorRGB24> odd = TestFrame(3, 2, 255, 128, 128).Convert();
  for (int row = 0; row < 2; ++row) {
    EXPECT_EQ(odd[static_cast<std::size_t>(3 * row)], ColorRGB24(255, 255, 255));
    EXPECT_EQ(odd[static_cast<std::size_t>(3 * row + 1)], ColorRGB24(255, 255, 255));
    EXPECT_EQ(odd[static_cast<std::size_t>(3 * row + 2)], ColorRGB24(1, 2, 3)) << "untouched";
  }
  for (const ColorRGB24& pixel : TestFrame(1, 4, 255, 128, 128).Convert()) EXPECT_EQ(pixel, ColorRGB24(1, 2, 3));
}

TEST(YUV420ToRGBJob, EveryChromaPairAsSinglePrecisionWithoutFusedProducts) {
  // The green difference is the truncation of the sum of two rounded float products; a
  // fused multiply-add, a double-precision shortcut or a table built another way shows here.
  for (int u = 0; u < 256; ++u)
    for (int v = 0; v < 256; v += 1) {
      TestFrame frame(2, 2, 128, static_cast<std::uint8_t>(u), static_cast<std::uint8_t>(v));
      const ColorRGB24 got = frame.Convert()[0];
      const volatile float U = static_cast<float>(u - 128), V = static_cast<float>(v - 128);
      const volatile float r = 1.370705f * V, g1 = -0.698001f * V, g2 = 0.337633f * U, b = 1.732446f * U;
      const volatile float g = g1 - g2;
      auto clamp = [](int x) { return static_cast<std::uint8_t>(x < 0 ? 0 : x > 255 ? 255 : x); };
      const ColorRGB24 expected(clamp(128 + static_cast<int>(r)), clamp(128 + static_cast<int>(g)), clamp(128 + static_cast<int>(b)));
      ASSERT_EQ(got, expected) << "U " << u << " V " << v;
    }
}

TEST(YUV420ToRGBJob, AFrameShorterThanItsStridesReachIsRefused) {
  struct Case {
    const char* what;
    FrameLayout layout;
    std::int64_t bytes;
  };
  // 4 x 4, Y stride 6, chroma stride 2, pixel stride 1: the last Y byte is 6*3 + 3 = 21, the
  // last V byte 6*4 + 2*1 + 2*2 + 1 = 31.
  const Case cases[] = {
      {"planar with padding", {4, 4, 6, 2, 1}, 32},
      {"interleaved chroma", {4, 4, 4, 4, 2}, 16 + 4 + 8 + 2 + 1},
      {"odd height: the last row reads the chroma row past the plane", {4, 3, 4, 2, 1}, 12 + 2 + 2 + 1 + 1},
      {"narrower than 2 reads nothing", {1, 8, 1, 1, 1}, 0},
      {"no rows", {4, 0, 4, 2, 1}, 0},
      {"a negative stride fits nothing", {4, 4, -4, 2, 1}, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.layout.RequiredBytes(), c.bytes) << c.what;
    if (c.bytes <= 0) continue;
    EXPECT_TRUE(c.layout.FitsIn(static_cast<std::uint64_t>(c.bytes))) << c.what;
    EXPECT_FALSE(c.layout.FitsIn(static_cast<std::uint64_t>(c.bytes - 1))) << c.what;
  }

  TestFrame frame(4, 4, 200, 128, 128);
  frame.bytes.pop_back();
  std::vector<ColorRGB24> colors(16, ColorRGB24(1, 2, 3));
  WorkerPool pool(2);
  const YUV420ToRGBJob job{frame.bytes, colors, 4, 4, frame.yStride, frame.uvStride, 1};
  EXPECT_FALSE(job.Fits());
  EXPECT_FALSE(job.Run(pool)) << "dropped";
  for (const ColorRGB24& pixel : colors) EXPECT_EQ(pixel, ColorRGB24(1, 2, 3)) << "nothing written";
  std::vector<ColorRGB24> small(15);
  EXPECT_FALSE((YUV420ToRGBJob{TestFrame(4, 4, 0, 128, 128).bytes, small, 4, 4, 4, 2, 1}.Fits())) << "output too small";
}

TEST(YUV420ToRGBJob, TheParallelBatchesWriteWhatTheRowsDoOneByOne) {
  // 46 rows: two whole batches of 20 and one of 6.
  TestFrame frame(37, 46, 0, 0, 0, 5, 2);
  std::mt19937 random(7);
  for (std::uint8_t& byte : frame.bytes) byte = static_cast<std::uint8_t>(random());
  const std::vector<ColorRGB24> serial = frame.Convert();
  std::vector<ColorRGB24> parallel(serial.size());
  WorkerPool pool(4);
  ASSERT_TRUE((YUV420ToRGBJob{frame.bytes, parallel, 37, 46, frame.yStride, frame.uvStride, 2}.Run(pool)));
  for (int x = 36, row = 0; row < 46; ++row) parallel[static_cast<std::size_t>(37 * row + x)] = ColorRGB24(1, 2, 3);
  EXPECT_EQ(parallel, serial);
}

}  // namespace
}  // namespace nk
