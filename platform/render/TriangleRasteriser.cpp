/*
 * Fills textured and coloured triangles into 32-bit pixels in memory. DrawBatches cuts the target
 * into horizontal strips, and each strip passes all batches in order through Draw, which clips
 * them and hands single triangles to DrawTriangle. That snaps the corners to fixed point, finds
 * the span of each row from three edge tests, and steps texture position and colour along it.
 * Every row is worked out from the corners alone and no two strips share one, so the number of
 * strips does not change the picture.
 */
#include "platform/render/TriangleRasteriser.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

#include "platform/core/WorkerPool.h"

namespace nk {

namespace {

// Vertices are snapped to a sixteenth of a pixel, so the edge tests are exact.
constexpr int kSubBits = 4;
// One pixel is 16 units, so x = 2.03 becomes 32, the same as 2.0.
constexpr std::int64_t kSub = 1 << kSubBits;
// Beyond this a coordinate is no place on any target.
constexpr float kFar = 1 << 22;

// x / 255 rounded, for x up to 255 * 255.
inline std::uint32_t Div255(std::uint32_t x) {
  // Rounds to nearest where TintedCopies cuts: 100 * 130 = 13000 gives 51 here and 50 there.
  x += 128;
  return (x + (x >> 8)) >> 8;
}

// Two packed texels mixed, f / 256 of b: channels 0 and 2, then 1 and 3, two at a time.
inline std::uint32_t Mix(std::uint32_t a, std::uint32_t b, std::uint32_t f) {
  // The weights add up to 256, so a channel reaches at most 255 * 256 = 65280 and cannot carry
  // into its neighbour 16 bits up. f must not exceed 256.
  const std::uint32_t g = 256 - f;
  const std::uint32_t rb = (((a & 0x00ff00ffu) * g + (b & 0x00ff00ffu) * f) >> 8) & 0x00ff00ffu;
  const std::uint32_t ga = ((((a >> 8) & 0x00ff00ffu) * g + ((b >> 8) & 0x00ff00ffu) * f) >> 8) & 0x00ff00ffu;
  return rb | (ga << 8);
}

// A picture's texels where a triangle reads them, held in locals: stores into the target
// cannot be taken for stores into them.
struct Reader {
  const std::uint8_t* rgba;
  std::int64_t width, maxX, maxY;
  bool linear;

  explicit Reader(const TriangleRasteriser::Texels& t)
      : rgba(t.rgba), width(t.width), maxX(t.width - 1), maxY(t.height - 1), linear(t.linear) {}

  // The texel at (x, y) as R | G << 8 | B << 16 | A << 24.
  std::uint32_t At(std::int64_t x, std::int64_t y) const {
    std::uint32_t texel;
    // Copied bytewise because the pointer carries no promise of alignment.
    std::memcpy(&texel, rgba + static_cast<std::size_t>(y * width + x) * 4, 4);
    return texel;
  }

  // u and v in texels, 16 fractional bits.
  std::uint32_t Sample(std::int64_t u, std::int64_t v) const {
    // Positions outside the picture take its nearest border texel, so UVs beyond 0 to 1 read no
    // memory outside it.
    if (!linear) return At(std::clamp<std::int64_t>(u >> 16, 0, maxX), std::clamp<std::int64_t>(v >> 16, 0, maxY));
    // Between the centres of the four texels around the point.
    u -= 1 << 15, v -= 1 << 15;
    // At u = 1.75 texels, 114688 - 32768 = 81920 gives x = 1 and fx = 64: a quarter of the way
    // from the centre of texel 1 to that of texel 2.
    const std::int64_t x = u >> 16, y = v >> 16;
    const std::uint32_t fx = static_cast<std::uint32_t>((u >> 8) & 0xff), fy = static_cast<std::uint32_t>((v >> 8) & 0xff);
    // At a border both indices clamp to the same texel, which is then mixed with itself.
    const std::int64_t y0 = std::clamp<std::int64_t>(y, 0, maxY), y1 = std::clamp<std::int64_t>(y + 1, 0, maxY);
    const std::int64_t x0 = std::clamp<std::int64_t>(x, 0, maxX), x1 = std::clamp<std::int64_t>(x + 1, 0, maxX);
    const std::uint32_t a = At(x0, y0), b = At(x1, y0), c = At(x0, y1), d = At(x1, y1);
    return Mix(Mix(a, b, fx), Mix(c, d, fx), fy);
  }
};

// A value over the target as a plane through the triangle's corners: at0 at pixel (0, 0)'s
// centre, dx and dy a pixel on.
struct Plane {
  double at0 = 0, dx = 0, dy = 0;
  double At(int px, int py) const { return at0 + dx * px + dy * py; }
};

struct Corners {
  double x[3], y[3];
  // Twice the signed area in pixels. Through divides by it, so it must not be 0; DrawTriangle has
  // returned before that.
  double det;
  Plane Through(double f0, double f1, double f2) const {
    Plane p;
    // With corners (0, 0), (10, 0), (0, 10) and values 0, 100, 0, det is 100, dx is 10, dy is 0
    // and at0 is 5, the value half a pixel in.
    p.dx = ((f1 - f0) * (y[2] - y[0]) - (f2 - f0) * (y[1] - y[0])) / det;
    p.dy = ((f2 - f0) * (x[1] - x[0]) - (f1 - f0) * (x[2] - x[0])) / det;
    p.at0 = f0 + p.dx * (0.5 - x[0]) + p.dy * (0.5 - y[0]);
    return p;
  }
};

// One edge's test, a * (x - x0) + b * (y - y0) in sixteenths squared: at least 0 inside,
// the bias taking pixels on the edge for one of the two triangles that share it.
struct Edge {
  std::int64_t a, b, x0, y0, bias;
  // Two triangles of the same winding run along a shared edge in opposite directions, which flips
  // the signs of a and b, so exactly one of them gets bias 0. The values are whole numbers, so the
  // -1 turns "at least 0" into "above 0". The bias reads a and b and must stay declared after
  // them.
  Edge(std::int64_t ax, std::int64_t ay, std::int64_t bx, std::int64_t by)
      : a(ay - by), b(bx - ax), x0(ax), y0(ay), bias(a > 0 || (a == 0 && b > 0) ? 0 : -1) {}
  std::int64_t At(std::int64_t x, std::int64_t y) const { return a * (x - x0) + b * (y - y0) + bias; }
};

// Plain division cuts towards zero, which is wrong left of or above the origin: -5 over 16 has to
// give -1, not 0. b must be positive.
inline std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

void DrawTriangle(const TriangleRasteriser::Target& target, const SDL_Rect& bounds,
                  const TriangleRasteriser::Texels* texels, const SDL_Vertex* tri, SDL_BlendMode blend) {
  const SDL_Vertex* v[3] = {&tri[0], &tri[1], &tri[2]};
  std::int64_t X[3], Y[3];
  for (int k = 0; k < 3; ++k) {
    const SDL_FPoint p = v[k]->position;
    // Written as a negation so that NaN is turned away too. The limit also keeps the edge products
    // well inside 64 bits.
    if (!(std::abs(p.x) < kFar && std::abs(p.y) < kFar)) return;
    X[k] = std::llround(p.x * kSub), Y[k] = std::llround(p.y * kSub);
  }
  const std::int64_t area = (X[1] - X[0]) * (Y[2] - Y[0]) - (Y[1] - Y[0]) * (X[2] - X[0]);
  // Also catches thin triangles whose corners fall on one line once snapped.
  if (area == 0) return;
  if (area < 0) {
    // The edge tests expect a positive area. The vertices are swapped along with the coordinates
    // so that each corner keeps its colour and UV.
    std::swap(v[1], v[2]);
    std::swap(X[1], X[2]);
    std::swap(Y[1], Y[2]);
  }
  // The pixels whose centres the corners' box holds, inside the bounds.
  const std::int64_t half = kSub / 2;
  const std::int64_t minX = *std::min_element(X, X + 3), maxX = *std::max_element(X, X + 3);
  const std::int64_t minY = *std::min_element(Y, Y + 3), maxY = *std::max_element(Y, Y + 3);
  // The first pixel is rounded up to a centre and the end is one past the last. Corners from x =
  // 2.0 to 5.0 are 32 to 80 units, giving x0 = 39 / 16 = 2 and x1 = 72 / 16 + 1 = 5, so pixels 2,
  // 3 and 4.
  const int x0 = static_cast<int>(std::max<std::int64_t>(bounds.x, FloorDiv(minX - half + kSub - 1, kSub)));
  const int x1 = static_cast<int>(std::min<std::int64_t>(bounds.x + bounds.w, FloorDiv(maxX - half, kSub) + 1));
  const int y0 = static_cast<int>(std::max<std::int64_t>(bounds.y, FloorDiv(minY - half + kSub - 1, kSub)));
  const int y1 = static_cast<int>(std::min<std::int64_t>(bounds.y + bounds.h, FloorDiv(maxY - half, kSub) + 1));
  if (x0 >= x1 || y0 >= y1) return;
  const Edge edges[3] = {Edge(X[1], Y[1], X[2], Y[2]), Edge(X[2], Y[2], X[0], Y[0]), Edge(X[0], Y[0], X[1], Y[1])};

  Corners corners;
  // The planes go through the snapped corners, so colours and UVs match the shape that is really
  // filled.
  for (int k = 0; k < 3; ++k)
    corners.x[k] = static_cast<double>(X[k]) / kSub, corners.y[k] = static_cast<double>(Y[k]) / kSub;
  corners.det = (corners.x[1] - corners.x[0]) * (corners.y[2] - corners.y[0]) -
                (corners.x[2] - corners.x[0]) * (corners.y[1] - corners.y[0]);
  auto plane = [&](auto value) { return corners.Through(value(*v[0]), value(*v[1]), value(*v[2])); };
  constexpr double kFixed = 65536;
  Plane u, t;
  if (texels) {
    u = plane([&](const SDL_Vertex& p) { return static_cast<double>(p.tex_coord.x) * texels->width * kFixed; });
    t = plane([&](const SDL_Vertex& p) { return static_cast<double>(p.tex_coord.y) * texels->height * kFixed; });
  }
  const bool oneColour = std::memcmp(&v[0]->color, &v[1]->color, sizeof(SDL_Color)) == 0 &&
                         std::memcmp(&v[0]->color, &v[2]->color, sizeof(SDL_Color)) == 0;
  Plane channel[4];
  if (!oneColour) {
    channel[0] = plane([](const SDL_Vertex& p) { return p.color.r * kFixed; });
    channel[1] = plane([](const SDL_Vertex& p) { return p.color.g * kFixed; });
    channel[2] = plane([](const SDL_Vertex& p) { return p.color.b * kFixed; });
    channel[3] = plane([](const SDL_Vertex& p) { return p.color.a * kFixed; });
  }
  // Rounding a step is off by at most half of 1/65536, so even 1000 pixels on, the position is
  // wrong by less than a hundredth of a texel.
  const std::int64_t du = std::llround(u.dx), dt = std::llround(t.dx);
  std::int64_t dc[4];
  for (int k = 0; k < 4; ++k) dc[k] = std::llround(channel[k].dx);
  const std::uint32_t white = 0xffffffffu;
  std::optional<Reader> readerStore;
  if (texels) readerStore.emplace(*texels);
  const Reader* reader = readerStore ? &*readerStore : nullptr;
  const SDL_Color c0 = v[0]->color;
  // The AND is 255 only when all four channels are. Multiplying by 255 and dividing by it changes
  // nothing, so the loop can skip that step.
  const bool plain = oneColour && (c0.r & c0.g & c0.b & c0.a) == 255;

  const std::int64_t steps[3] = {edges[0].a * kSub, edges[1].a * kSub, edges[2].a * kSub};
  for (int py = y0; py < y1; ++py) {
    // The pixels of the row inside all three edges: n pixels on from x0 where
    // e + step * n >= 0 for each.
    const std::int64_t cx = static_cast<std::int64_t>(x0) * kSub + half, cy = static_cast<std::int64_t>(py) * kSub + half;
    // lo is the first pixel inside and hi the one past the last, both counted from x0; each edge
    // can only narrow them.
    std::int64_t lo = 0, hi = x1 - x0;
    for (int k = 0; k < 3 && lo < hi; ++k) {
      const std::int64_t e = edges[k].At(cx, cy), step = steps[k];
      if (step > 0) {
        // The edge is entered on the way right. With e = -100 and step = 32, lo is 131 / 32 = 4:
        // pixel 3 is still at -4, pixel 4 at 28.
        if (e < 0) lo = std::max(lo, (-e + step - 1) / step);
      } else if (step < 0) {
        // The edge is left on the way right, so a start outside never gets in. With e = 100 and
        // step = -32, hi is 3 + 1 = 4: pixel 3 is at 4, pixel 4 at -28.
        hi = e < 0 ? 0 : std::min(hi, e / -step + 1);
      } else if (e < 0) {
        // A horizontal edge has the whole row on one side.
        hi = 0;
      }
    }
    if (lo >= hi) continue;
    const int from = x0 + static_cast<int>(lo), to = x0 + static_cast<int>(hi);
    // Computed anew for each row, so the rounding of the steps does not add up down the triangle.
    std::int64_t uu = std::llround(u.At(from, py)), tt = std::llround(t.At(from, py));
    std::int64_t c[4] = {};
    if (!oneColour)
      for (int k = 0; k < 4; ++k) c[k] = std::llround(channel[k].At(from, py));
    // The pitch counts pixels here, not bytes, and the first pixel in memory is the area's
    // top-left corner.
    std::uint32_t* out = target.pixels + static_cast<std::ptrdiff_t>(py - target.area.y) * target.pitch + (from - target.area.x);
    for (int px = from; px < to; ++px, ++out) {
      const std::uint32_t texel = reader ? reader->Sample(uu, tt) : white;
      uu += du, tt += dt;
      std::uint32_t r = texel & 0xff, g = (texel >> 8) & 0xff, b = (texel >> 16) & 0xff, a = texel >> 24;
      if (!plain) {
        std::uint32_t mr = c0.r, mg = c0.g, mb = c0.b, ma = c0.a;
        if (!oneColour) {
          auto channelAt = [](std::int64_t value) {
            // Rounded to nearest, then clamped, since the rounded steps may carry a value slightly
            // past 0 or 255.
            return static_cast<std::uint32_t>(std::clamp<std::int64_t>((value + (1 << 15)) >> 16, 0, 255));
          };
          mr = channelAt(c[0]), mg = channelAt(c[1]), mb = channelAt(c[2]), ma = channelAt(c[3]);
          for (int k = 0; k < 4; ++k) c[k] += dc[k];
        }
        r = Div255(r * mr), g = Div255(g * mg), b = Div255(b * mb), a = Div255(a * ma);
      }
      // Every mode but SDL_BLENDMODE_NONE is blended as source over target. NONE stores the pixel
      // even at alpha 0, while blending then leaves the target alone.
      if (blend == SDL_BLENDMODE_NONE || a == 255) {
        *out = a << 24 | r << 16 | g << 8 | b;
      } else if (a != 0) {
        const std::uint32_t d = *out, keep = 255 - a;
        const std::uint32_t oa = a + Div255((d >> 24) * keep);
        // The source colour is not premultiplied, so it is weighted by its alpha here: 200 at
        // alpha 128 over 100 is (25600 + 12700) / 255 = 150. The weights add up to 255, which
        // keeps the sum in Div255's range.
        const std::uint32_t orr = Div255(r * a + ((d >> 16) & 0xff) * keep);
        const std::uint32_t og = Div255(g * a + ((d >> 8) & 0xff) * keep);
        const std::uint32_t ob = Div255(b * a + (d & 0xff) * keep);
        *out = oa << 24 | orr << 16 | og << 8 | ob;
      }
    }
  }
}

}  // namespace

void TriangleRasteriser::Draw(const Target& target, const SDL_Rect& clip, const Texels* texels,
                              const SDL_Vertex* vertices, int count, SDL_BlendMode blend) {
  SDL_Rect bounds;
  // The writes further down have no bounds check of their own; this intersection is what keeps
  // them inside the target's memory.
  if (!SDL_IntersectRect(&clip, &target.area, &bounds)) return;
  // A picture that cannot be read is left out and the triangles are filled with their vertex
  // colours alone.
  if (texels && (!texels->rgba || texels->width <= 0 || texels->height <= 0)) texels = nullptr;
  for (int i = 0; i + 3 <= count; i += 3) DrawTriangle(target, bounds, texels, vertices + i, blend);
}

void TriangleRasteriser::DrawBatches(const Target& target, std::span<const Batch> batches, WorkerPool* pool) {
  const int rows = target.area.h;
  // A target with fewer than kBandRows rows divides to 0 and is raised to one strip; without a
  // pool there is one as well.
  const int bands = pool ? std::clamp(rows / kBandRows, 1, static_cast<int>(pool->maxThreads())) : 1;
  auto band = [&](std::size_t b) {
    // Each strip ends where the next begins: 100 rows in 3 strips are cut at 0, 33, 66 and 100, so
    // no row is missed or drawn twice.
    const int from = target.area.y + static_cast<int>(static_cast<std::int64_t>(rows) * static_cast<int>(b) / bands);
    const int to = target.area.y + static_cast<int>(static_cast<std::int64_t>(rows) * (static_cast<int>(b) + 1) / bands);
    const SDL_Rect strip{target.area.x, from, target.area.w, to - from};
    // Each strip keeps the order of the batches, on which blending of overlapping triangles
    // depends.
    for (const Batch& batch : batches) {
      SDL_Rect clip;
      if (!SDL_IntersectRect(&batch.clip, &strip, &clip)) continue;
      Draw(target, clip, batch.textured ? &batch.texels : nullptr, batch.vertices, batch.count, batch.blend);
    }
  };
  if (bands == 1) return band(0);
  // The strips write separate rows and need no lock. band refers to locals of this call, so
  // ParallelFor must not return before all strips are done.
  pool->ParallelFor(static_cast<std::size_t>(bands), band);
}

}  // namespace nk
