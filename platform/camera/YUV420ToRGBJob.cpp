/*
 * Converts a frame row by row, with the rows shared out over a worker pool. Run checks the whole
 * layout once through Fits, and Execute then indexes without checks. Each source row writes a
 * target row of its own, so the batches need no lock.
 */
#include "platform/camera/YUV420ToRGBJob.h"

#include <algorithm>

#include "platform/camera/FrameLayout.h"

#include "platform/core/WorkerPool.h"

namespace nk {
namespace {

std::uint8_t Clamp(int v) { return static_cast<std::uint8_t>(std::clamp(v, 0, 255)); }

}  // namespace

bool YUV420ToRGBJob::Fits() const {
  // Comes before the casts below, which would turn a negative size into a huge one.
  if (width < 0 || height < 0) return false;
  if (colors.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) return false;
  return FrameLayout{width, height, yRowStride, uvRowStride, pixelStride}.FitsIn(YUV.size());
}

void YUV420ToRGBJob::Execute(int y) const {
  const int w = width, h = height;
  if (w < 2) return;
  const std::uint8_t* bytes = YUV.data();
  // Rows 2k and 2k + 1 share chroma row k through y / 2.
  const std::size_t uStart =
      static_cast<std::size_t>(yRowStride) * static_cast<std::size_t>(h) + static_cast<std::size_t>(uvRowStride) * static_cast<std::size_t>(y / 2);
  const std::size_t vStart = uStart + static_cast<std::size_t>(uvRowStride) * static_cast<std::size_t>(h / 2);
  const std::uint8_t* yRow = bytes + static_cast<std::size_t>(yRowStride) * static_cast<std::size_t>(y);
  const std::uint8_t* uRow = bytes + uStart;
  const std::uint8_t* vRow = bytes + vStart;
  ColorRGB24* out = colors.data() + static_cast<std::size_t>(w) * static_cast<std::size_t>(h - 1 - y);
  const std::size_t step = static_cast<std::size_t>(pixelStride);
  // One chroma pair serves two pixels. An odd last column is not written: w = 5 converts columns 0
  // to 3.
  for (int b = 0; b < w / 2; ++b) {
    const float U = static_cast<float>(static_cast<int>(uRow[static_cast<std::size_t>(b) * step]) - 128);
    const float V = static_cast<float>(static_cast<int>(vRow[static_cast<std::size_t>(b) * step]) - 128);
    const float gV = -0.698001f * V;
    const float gU = 0.337633f * U;
    // Y = 180, U = 128, V = 200 gives dR = 98 (from 98.69), dG = -50 and dB = 0, so the pixel is
    // (255, 130, 180) after clamping 278.
    const int dR = static_cast<int>(1.370705f * V);
    const int dG = static_cast<int>(gV - gU);
    const int dB = static_cast<int>(1.732446f * U);
    for (int x = 2 * b; x < 2 * b + 2; ++x) {
      const int Y = yRow[x];
      out[x] = ColorRGB24(Clamp(Y + dR), Clamp(Y + dG), Clamp(Y + dB));
    }
  }
}

bool YUV420ToRGBJob::Run(WorkerPool& pool) const {
  if (!Fits()) return false;
  if (width < 2) return true;
  // Rounded up: 490 rows make 25 batches, the last of 10 rows.
  const std::size_t batches = static_cast<std::size_t>((height + kBatchRows - 1) / kBatchRows);
  pool.ParallelFor(batches, [this](std::size_t batch) {
    const int first = static_cast<int>(batch) * kBatchRows;
    const int last = std::min(height, first + kBatchRows);
    for (int y = first; y < last; ++y) Execute(y);
  });
  return true;
}

}  // namespace nk
