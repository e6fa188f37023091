// The conversion of a camera frame (YUV 4:2:0: the Y plane, then the U plane, then the V
// plane, each chroma plane of height / 2 rows) into RGB24, one frame row per run. The
// arithmetic is the camera plug-in's own: single-precision products truncated toward zero,
// Y taken as it is (no offset of 16), and source row y written to texture row h - 1 - y,
// because textures count rows from the bottom. A frame whose bytes do not reach the highest
// index the strides lead to is refused whole (Fits), never read past its end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/camera/ColorRGB24.h"

namespace nk {

class WorkerPool;

struct YUV420ToRGBJob {
  // Rows a batch of the parallel run converts.
  static constexpr int kBatchRows = 20;

  std::span<const std::uint8_t> YUV;
  // width x height, written only.
  std::span<ColorRGB24> colors;
  int width = 0, height = 0;
  int yRowStride = 0;
  int uvRowStride = 0;
  int pixelStride = 0;

  // The frame holds every byte the runs read and colors holds width x height pixels.
  bool Fits() const;

  // Converts row y (0 to height - 1). Nothing when width < 2. Fits() must hold.
  void Execute(int y) const;
  // Every row, in batches of kBatchRows spread over the pool's threads and the caller's.
  // False, with nothing written, when the frame does not fit.
  bool Run(WorkerPool& pool) const;
};

}  // namespace nk
