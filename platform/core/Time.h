// Frame time as the app reads it: scaled and unscaled delta and totals, real time since
// start and the frame count. Written by the loop only.
#pragma once

#include <cstdint>

namespace nk {

struct Time {
  float deltaTime = 0;          // scaled seconds of the current frame
  float unscaledDeltaTime = 0;  // real seconds of the current frame
  double time = 0;              // scaled seconds since start, at the start of this frame
  double unscaledTime = 0;      // real seconds since start, at the start of this frame
  double realtimeSinceStartup = 0;
  std::int64_t frameCount = 0;  // frames begun so far; the first frame is 1
  float timeScale = 1;
};

}  // namespace nk
