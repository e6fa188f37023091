/*
 * Cuts, scales and pastes bitmaps. Crop and CopyInto clip the rectangle against both bitmaps'
 * bounds and copy whole row pieces. Resized works in two passes, across and then down, with
 * weights that TapsOf computes once per axis, and averages colours weighted by their alpha.
 */
#include "platform/canvas/BitmapOps.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace nk {
namespace {

// The taps of one target pixel along one axis: the first source index and its weights.
struct Taps {
  // weights[k] belongs to source index first + k, and the weights add up to 1 apart from rounding.
  int first = 0;
  std::vector<float> weights;
};

// Tent-filter taps from a source of `from` pixels to `to` pixels along one axis.
std::vector<Taps> TapsOf(int from, int to) {
  const double scale = static_cast<double>(to) / from;
  // Shrinking widens the tent so that every source pixel counts; enlarging keeps it at 1, which
  // blends the two nearest pixels.
  const double support = scale < 1 ? 1 / scale : 1;  // in source pixels, each side
  std::vector<Taps> taps(static_cast<std::size_t>(to));
  for (int i = 0; i < to; ++i) {
    // Pixel centres lie at half positions. From 4 to 2 pixels, target 0 has its centre at 0.5 and
    // support 2, so sources 0 to 2 weigh 0.75, 0.75 and 0.25, divided by their sum 1.75.
    const double centre = (i + 0.5) / scale - 0.5;
    // The + 1 here and the - 1 below leave out pixels exactly at the tent's foot, whose weight is
    // 0.
    const int first = std::max(0, static_cast<int>(std::floor(centre - support)) + 1);
    const int last = std::min(from - 1, static_cast<int>(std::ceil(centre + support)) - 1);
    Taps& t = taps[static_cast<std::size_t>(i)];
    double sum = 0;
    for (int s = first; s <= last; ++s) sum += std::max(0.0, 1 - std::abs(s - centre) / support);
    if (sum <= 0) {  // a target pixel centred beyond the edge: the nearest source pixel
      t.first = std::clamp(static_cast<int>(std::lround(centre)), 0, from - 1);
      t.weights = {1};
      continue;
    }
    t.first = first;
    for (int s = first; s <= last; ++s)
      t.weights.push_back(static_cast<float>(std::max(0.0, 1 - std::abs(s - centre) / support) / sum));
  }
  return taps;
}

}  // namespace

Bitmap Crop(const Bitmap& source, PixelRect rect) {
  if (rect.width <= 0 || rect.height <= 0) return {};
  // Starts out transparent, and whatever part of rect lies outside the source stays so.
  Bitmap out(rect.width, rect.height);
  // A rect at x = -2 of width 5 gives x0 = 0 and x1 = 3, copied to columns 2 to 4 of the result.
  const int x0 = std::max(rect.x, 0), x1 = std::min(rect.x + rect.width, source.width());
  if (x1 <= x0) return out;
  for (int y = std::max(rect.y, 0); y < std::min(rect.y + rect.height, source.height()); ++y)
    std::memcpy(out.data() + static_cast<std::size_t>(y - rect.y) * out.stride() + static_cast<std::size_t>(x0 - rect.x) * 4,
                source.data() + static_cast<std::size_t>(y) * source.stride() + static_cast<std::size_t>(x0) * 4,
                static_cast<std::size_t>(x1 - x0) * 4);
  return out;
}

Bitmap Resized(const Bitmap& source, int width, int height) {
  if (source.empty() || width <= 0 || height <= 0) return {};
  if (source.width() == width && source.height() == height) return source;
  const std::vector<Taps> across = TapsOf(source.width(), width);
  const std::vector<Taps> down = TapsOf(source.height(), height);
  // Horizontal pass into premultiplied floats, one row of the target's width per source row.
  std::vector<float> rows(static_cast<std::size_t>(width) * static_cast<std::size_t>(source.height()) * 4);
  for (int y = 0; y < source.height(); ++y) {
    const std::uint8_t* in = source.data() + static_cast<std::size_t>(y) * source.stride();
    float* out = rows.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width) * 4;
    for (int x = 0; x < width; ++x) {
      const Taps& t = across[static_cast<std::size_t>(x)];
      float r = 0, g = 0, b = 0, a = 0;
      for (std::size_t k = 0; k < t.weights.size(); ++k) {
        const std::uint8_t* p = in + (static_cast<std::size_t>(t.first) + k) * 4;
        // Weighting by alpha keeps the hidden colour of transparent pixels out of the result.
        // Opaque red and fully transparent green in equal parts give a = 127.5 and, after the
        // division below, pure red with alpha 128.
        const float w = t.weights[k] * p[3];
        r += w * p[0], g += w * p[1], b += w * p[2], a += w;
      }
      float* q = out + static_cast<std::size_t>(x) * 4;
      q[0] = r, q[1] = g, q[2] = b, q[3] = a;
    }
  }
  Bitmap result(width, height);
  for (int y = 0; y < height; ++y) {
    const Taps& t = down[static_cast<std::size_t>(y)];
    std::uint8_t* out = result.data() + static_cast<std::size_t>(y) * result.stride();
    for (int x = 0; x < width; ++x) {
      float r = 0, g = 0, b = 0, a = 0;
      for (std::size_t k = 0; k < t.weights.size(); ++k) {
        const float* p =
            rows.data() + ((static_cast<std::size_t>(t.first) + k) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
        r += t.weights[k] * p[0], g += t.weights[k] * p[1], b += t.weights[k] * p[2], a += t.weights[k] * p[3];
      }
      std::uint8_t* q = out + static_cast<std::size_t>(x) * 4;
      // Nothing visible contributed, and dividing by a would fail.
      if (a <= 0) {
        q[0] = q[1] = q[2] = q[3] = 0;
        continue;
      }
      // Dividing by the summed alpha undoes the weighting of the first pass and brings the value
      // back to 0 to 255.
      auto channel = [a](float v) { return static_cast<std::uint8_t>(std::clamp(std::lround(v / a), 0L, 255L)); };
      q[0] = channel(r), q[1] = channel(g), q[2] = channel(b);
      q[3] = static_cast<std::uint8_t>(std::clamp(std::lround(a), 0L, 255L));
    }
  }
  return result;
}

// Replaces the target's pixels, alpha included, without blending. The two must be different
// bitmaps, since memcpy does not allow overlap.
void CopyInto(Bitmap& target, const Bitmap& source, int x, int y) {
  // At x = -3 a source 8 wide covers target columns 0 to 4, read from source column 3 on.
  const int x0 = std::max(x, 0), x1 = std::min(x + source.width(), target.width());
  // With no overlap the width would be negative and turn into a huge byte count in the cast.
  if (x1 <= x0) return;
  for (int row = std::max(y, 0); row < std::min(y + source.height(), target.height()); ++row)
    std::memcpy(target.data() + static_cast<std::size_t>(row) * target.stride() + static_cast<std::size_t>(x0) * 4,
                source.data() + static_cast<std::size_t>(row - y) * source.stride() + static_cast<std::size_t>(x0 - x) * 4,
                static_cast<std::size_t>(x1 - x0) * 4);
}

}  // namespace nk
