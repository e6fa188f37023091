// Frame time as the app reads it: scaled and unscaled delta and totals, real time since
// start and the frame count. Written by the loop only.
#pragma once

#include <cstdint>

namespace nk {

// Which clock a wait or a timer follows: scaled time (paused by a time scale of 0) or real.
enum class TimeKind { Scaled, Real };

struct Time {
  float deltaTime = 0;          // scaled seconds of the current frame
  float unscaledDeltaTime = 0;  // real seconds of the current frame
  double time = 0;              // scaled seconds since start, at the start of this frame
  double unscaledTime = 0;      // real seconds since start, at the start of this frame
  double realtimeSinceStartup = 0;
  std::int64_t frameCount = 0;  // frames begun so far; the first frame is 1
  float timeScale = 1;

  double Now(TimeKind kind) const { return kind == TimeKind::Scaled ? time : unscaledTime; }
};

}  // namespace nk
