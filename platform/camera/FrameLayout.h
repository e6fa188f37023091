// The layout of a camera frame as the plug-in delivers it: the Y plane (height rows of
// yRowStride bytes), then the U plane, then the V plane (height / 2 rows of uvRowStride
// bytes each, samples pixelStride bytes apart).
#pragma once

#include <algorithm>
#include <cstdint>

namespace nk {

struct FrameLayout {
  int width = 0, height = 0;
  int yRowStride = 0, uvRowStride = 0, pixelStride = 0;

  // One past the highest index the conversion reads (pixels go in pairs, so an odd last
  // column is not read); 0 for a frame that gives no output (width below 2 or no rows);
  // -1 for a layout no frame can have (a negative size or stride).
  constexpr std::int64_t RequiredBytes() const {
    if (width < 0 || height < 0 || yRowStride < 0 || uvRowStride < 0 || pixelStride < 0) return -1;
    if (width < 2 || height == 0) return 0;
    const std::int64_t w = width, h = height;
    const std::int64_t lastY = yRowStride * (h - 1) + 2 * (w / 2) - 1;
    const std::int64_t uStart = yRowStride * h + uvRowStride * ((h - 1) / 2);
    const std::int64_t lastV = uStart + uvRowStride * (h / 2) + pixelStride * (w / 2 - 1);
    return std::max(lastY, lastV) + 1;
  }
  constexpr bool FitsIn(std::uint64_t bytes) const {
    const std::int64_t need = RequiredBytes();
    return need >= 0 && static_cast<std::uint64_t>(need) <= bytes;
  }
};

}  // namespace nk
