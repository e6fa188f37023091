// Converting one camera frame of 1080 x 1920 (YUV 4:2:0, the synthetic camera's picture)
// into the camera texture's RGB24, as the camera does it: in parallel batches of 20 rows on
// the engine's worker threads; the same on one thread; and beside them libyuv's I420 to ARGB
// conversion of the same frame on one thread, the reference (its arithmetic is fixed-point
// and vectorised, not the camera's, so it is the speed to aim at, not the result). Target:
// the parallel conversion within 2x of libyuv.
#include <benchmark/benchmark.h>
#include <libyuv.h>

#include <cstdint>
#include <vector>

#include "platform/camera/SyntheticCamera.h"
#include "platform/camera/YUV420ToRGBJob.h"
#include "platform/core/WorkerPool.h"

namespace {

constexpr int kWidth = 1080, kHeight = 1920;

struct Frame {
  std::vector<std::uint8_t> bytes;
  int yStride = kWidth, uvStride = kWidth / 2;
  Frame() { nk::SyntheticCameraPlugin::Paint(bytes, kWidth, kHeight, yStride, uvStride, 12); }
  const std::uint8_t* u() const { return bytes.data() + yStride * kHeight; }
  const std::uint8_t* v() const { return u() + uvStride * (kHeight / 2); }
};

void BM_CameraConversionParallel(benchmark::State& state) {
  const Frame frame;
  std::vector<nk::ColorRGB24> colors(kWidth * kHeight);
  nk::WorkerPool pool;
  const nk::YUV420ToRGBJob job{frame.bytes, colors, kWidth, kHeight, frame.yStride, frame.uvStride, 1};
  for (auto _ : state) {
    benchmark::DoNotOptimize(job.Run(pool));
    benchmark::ClobberMemory();
  }
  state.counters["threads"] = pool.maxThreads();
}
BENCHMARK(BM_CameraConversionParallel)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CameraConversionOneThread(benchmark::State& state) {
  const Frame frame;
  std::vector<nk::ColorRGB24> colors(kWidth * kHeight);
  const nk::YUV420ToRGBJob job{frame.bytes, colors, kWidth, kHeight, frame.yStride, frame.uvStride, 1};
  for (auto _ : state) {
    for (int y = 0; y < kHeight; ++y) job.Execute(y);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_CameraConversionOneThread)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LibyuvI420ToARGB(benchmark::State& state) {
  const Frame frame;
  std::vector<std::uint8_t> argb(static_cast<std::size_t>(kWidth) * kHeight * 4);
  for (auto _ : state) {
    benchmark::DoNotOptimize(libyuv::I420ToARGB(frame.bytes.data(), frame.yStride, frame.u(), frame.uvStride, frame.v(),
                                                frame.uvStride, argb.data(), kWidth * 4, kWidth, kHeight));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_LibyuvI420ToARGB)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
