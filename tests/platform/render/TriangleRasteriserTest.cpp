#include "platform/render/TriangleRasteriser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/WorkerPool.h"

namespace nk {
namespace {

constexpr std::uint32_t kBlack = 0xff000000u;

// A target of width x height pixels at (x, y), every pixel opaque black.
struct Canvas {
  Canvas(int width, int height, int x = 0, int y = 0)
      : pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), kBlack), area{x, y, width, height} {}
  TriangleRasteriser::Target target() { return {pixels.data(), area.w, area}; }
  // The pixel at target coordinates.
  std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>((y - area.y) * area.w + (x - area.x))]; }
  static int Red(std::uint32_t p) { return static_cast<int>((p >> 16) & 0xff); }
  static int Alpha(std::uint32_t p) { return static_cast<int>(p >> 24); }

  std::vector<std::uint32_t> pixels;
  SDL_Rect area;
};

SDL_Vertex V(float x, float y, SDL_Color c = {255, 255, 255, 255}, float u = 0, float v = 0) { return {{x, y}, c, {u, v}}; }

// Triangles that tile a shape between them, at fractional corners: drawn in white at half
// alpha over black, a pixel drawn once is 128 red and one drawn twice about 191.
struct Tiling {
  std::string name;
  std::vector<SDL_Vertex> vertices;
  // A pixel well inside the shape, and one outside it.
  int insideX, insideY, outsideX, outsideY;
};

std::vector<Tiling> Tilings() {
  const SDL_Color half{255, 255, 255, 128};
  std::vector<Tiling> out;
  // A quad split on its diagonal, both windings.
  out.push_back({"quad",
                 {V(2.3f, 3.7f, half), V(27.6f, 4.1f, half), V(26.2f, 28.9f, half), V(26.2f, 28.9f, half),
                  V(3.1f, 27.4f, half), V(2.3f, 3.7f, half)},
                 14, 15, 30, 30});
  out.push_back({"quad wound the other way",
                 {V(2.3f, 3.7f, half), V(26.2f, 28.9f, half), V(27.6f, 4.1f, half), V(26.2f, 28.9f, half),
                  V(2.3f, 3.7f, half), V(3.1f, 27.4f, half)},
                 14, 15, 30, 30});
  // A fan of eight thin triangles around a centre off the pixel grid.
  Tiling fan{"fan", {}, 16, 14, 1, 1};
  const float cx = 16.37f, cy = 15.81f;
  SDL_Vertex rim[8];
  for (int k = 0; k < 8; ++k)
    rim[k] = V(cx + 13.3f * std::cos(static_cast<float>(k) * 0.785398f), cy + 13.3f * std::sin(static_cast<float>(k) * 0.785398f), half);
  for (int k = 0; k < 8; ++k) fan.vertices.insert(fan.vertices.end(), {V(cx, cy, half), rim[k], rim[(k + 1) % 8]});
  out.push_back(fan);
  // A strip whose shared edges run exactly through pixel centres, vertically and horizontally.
  out.push_back({"edges through pixel centres",
                 {V(4.5f, 4.5f, half), V(12.5f, 4.5f, half), V(4.5f, 20.5f, half), V(12.5f, 4.5f, half),
                  V(12.5f, 20.5f, half), V(4.5f, 20.5f, half), V(12.5f, 4.5f, half), V(20.5f, 4.5f, half),
                  V(12.5f, 20.5f, half)},
                 8, 10, 24, 24});
  return out;
}

TEST(TriangleRasteriser, TrianglesThatShareEdgesDrawEveryPixelOfTheirShapeExactlyOnce) {
  for (const Tiling& tiling : Tilings()) {
    Canvas canvas(32, 32);
    TriangleRasteriser::Draw(canvas.target(), canvas.area, nullptr, tiling.vertices.data(),
                             static_cast<int>(tiling.vertices.size()), SDL_BLENDMODE_BLEND);
    int twice = 0;
    for (std::uint32_t p : canvas.pixels) twice += Canvas::Red(p) > 140;
    EXPECT_EQ(twice, 0) << tiling.name << ": pixels drawn twice";
    EXPECT_EQ(Canvas::Red(canvas.At(tiling.insideX, tiling.insideY)), 128) << tiling.name;
    EXPECT_EQ(Canvas::Red(canvas.At(tiling.outsideX, tiling.outsideY)), 0) << tiling.name;
    EXPECT_EQ(Canvas::Alpha(canvas.At(tiling.insideX, tiling.insideY)), 255) << tiling.name << ": alpha over opaque";
  }
}

// One row of texels, black then white, over a row eight pixels wide.
TEST(TriangleRasteriser, TexelsAreMixedLinearlyBetweenTheirCentresOrTakenNearestAndClampedAtTheEdges) {
  const std::uint8_t rgba[] = {0, 0, 0, 255, 255, 255, 255, 255};
  const std::vector<SDL_Vertex> quad = {V(0, 0, {255, 255, 255, 255}, 0, 0), V(8, 0, {255, 255, 255, 255}, 1, 0),
                                        V(8, 1, {255, 255, 255, 255}, 1, 1), V(8, 1, {255, 255, 255, 255}, 1, 1),
                                        V(0, 1, {255, 255, 255, 255}, 0, 1), V(0, 0, {255, 255, 255, 255}, 0, 0)};
  struct Case {
    bool linear;
    std::vector<int> reds;
  };
  // Texel centres lie at pixels 2 and 6; beyond them the edge texels hold.
  const std::vector<Case> cases = {{true, {0, 0, 31, 95, 159, 223, 255, 255}}, {false, {0, 0, 0, 0, 255, 255, 255, 255}}};
  for (const Case& c : cases) {
    Canvas canvas(8, 1);
    const TriangleRasteriser::Texels texels{rgba, 2, 1, c.linear};
    TriangleRasteriser::Draw(canvas.target(), canvas.area, &texels, quad.data(), 6, SDL_BLENDMODE_NONE);
    for (int x = 0; x < 8; ++x)
      EXPECT_NEAR(Canvas::Red(canvas.At(x, 0)), c.reds[static_cast<std::size_t>(x)], 1)
          << (c.linear ? "linear" : "nearest") << " at " << x;
  }
}

TEST(TriangleRasteriser, VertexColoursAreInterpolatedAndMultiplyTheTexel) {
  const std::uint8_t rgba[] = {200, 100, 50, 255};
  // Alpha from 0 at the left to 255 at the right, red halved.
  const SDL_Color left{128, 255, 255, 0}, right{128, 255, 255, 255};
  const std::vector<SDL_Vertex> quad = {V(0, 0, left), V(16, 0, right), V(16, 2, right),
                                        V(16, 2, right), V(0, 2, left), V(0, 0, left)};
  Canvas canvas(16, 2);
  const TriangleRasteriser::Texels texels{rgba, 1, 1, true};
  TriangleRasteriser::Draw(canvas.target(), canvas.area, &texels, quad.data(), 6, SDL_BLENDMODE_BLEND);
  // Pixel x's centre is at alpha (x + 0.5) / 16; the colour is 100 red times that over black.
  for (int x : {0, 5, 11, 15}) {
    const double alpha = (x + 0.5) / 16;
    EXPECT_NEAR(Canvas::Red(canvas.At(x, 1)), 100 * alpha, 1.5) << "at " << x;
  }
}

TEST(TriangleRasteriser, OnlyPixelsInsideTheClipAndTheTargetsAreaChange) {
  const std::vector<SDL_Vertex> big = {V(-50, -50), V(150, -50), V(-50, 150)};
  // A target that is the part (10, 20) to (30, 40) of a larger picture.
  Canvas canvas(20, 20, 10, 20);
  TriangleRasteriser::Draw(canvas.target(), SDL_Rect{15, 25, 5, 5}, nullptr, big.data(), 3, SDL_BLENDMODE_NONE);
  int drawn = 0;
  for (int y = 20; y < 40; ++y)
    for (int x = 10; x < 30; ++x) {
      const bool inClip = x >= 15 && x < 20 && y >= 25 && y < 30;
      const bool white = canvas.At(x, y) == 0xffffffffu;
      EXPECT_EQ(white, inClip) << x << ", " << y;
      drawn += white;
    }
  EXPECT_EQ(drawn, 25);
}

TEST(TriangleRasteriser, FlatOrFarOffTrianglesDrawNothing) {
  const float nan = std::nanf("");
  const std::vector<std::vector<SDL_Vertex>> cases = {
      {V(1, 1), V(5, 5), V(9, 9)},                 // on one line
      {V(3, 3), V(3, 3), V(3, 3)},                 // one point
      {V(nan, 1), V(5, 1), V(5, 5)},               // not a number
      {V(1, 1), V(1e30f, 1), V(5, 1e30f)},         // beyond any target
      {V(1, 1), V(INFINITY, 1), V(5, -INFINITY)},  // infinite
  };
  for (const auto& triangle : cases) {
    Canvas canvas(16, 16);
    TriangleRasteriser::Draw(canvas.target(), canvas.area, nullptr, triangle.data(), 3, SDL_BLENDMODE_NONE);
    for (std::uint32_t p : canvas.pixels) ASSERT_EQ(p, kBlack);
  }
}

// The bands that workers draw together give the pixels one thread draws: a textured,
// blended fan over a target many bands tall, and an opaque triangle over it.
TEST(TriangleRasteriser, BandsDrawnByWorkersGiveThePixelsOfOneThread) {
  std::vector<std::uint8_t> rgba(64 * 64 * 4);
  for (std::size_t i = 0; i < rgba.size(); ++i) rgba[i] = static_cast<std::uint8_t>((i * 37) % 251);
  std::vector<SDL_Vertex> fan;
  for (int k = 0; k < 24; ++k) {
    const float a0 = static_cast<float>(k) * 0.2618f, a1 = static_cast<float>(k + 1) * 0.2618f;
    const SDL_Color c{255, static_cast<Uint8>(10 * k), 200, static_cast<Uint8>(100 + 6 * k)};
    fan.push_back(V(150.3f, 301.7f, c, 0.5f, 0.5f));
    fan.push_back(V(150.3f + 140 * std::cos(a0), 301.7f + 290 * std::sin(a0), c, 0.5f + std::cos(a0) / 2, 0.5f + std::sin(a0) / 2));
    fan.push_back(V(150.3f + 140 * std::cos(a1), 301.7f + 290 * std::sin(a1), c, 0.5f + std::cos(a1) / 2, 0.5f + std::sin(a1) / 2));
  }
  const std::vector<SDL_Vertex> cover = {V(20, 10), V(280, 400), V(30, 590)};
  std::vector<TriangleRasteriser::Batch> batches(2);
  batches[0] = {SDL_Rect{0, 0, 300, 600}, {rgba.data(), 64, 64, true}, true, fan.data(), static_cast<int>(fan.size()),
                SDL_BLENDMODE_BLEND};
  batches[1] = {SDL_Rect{0, 5, 300, 500}, {}, false, cover.data(), 3, SDL_BLENDMODE_NONE};

  Canvas alone(300, 600);
  TriangleRasteriser::DrawBatches(alone.target(), batches, nullptr);
  WorkerPool pool(6);
  for (int round = 0; round < 3; ++round) {
    Canvas banded(300, 600);
    TriangleRasteriser::DrawBatches(banded.target(), batches, &pool);
    ASSERT_EQ(banded.pixels, alone.pixels) << "round " << round;
  }
  EXPECT_GT(pool.threadCount(), 0u) << "the bands went to workers";
}

}  // namespace
}  // namespace nk
