// The bumps of a story shake, one half sine each: over a time, count bumps, each from the
// rest position out to a fresh random offset within the range and back. The random source
// is injected, so tests can give their own. Shared by the layer shake (AdvBG) and the
// whole-screen shake (Shake).
#pragma once

#include <functional>

#include "platform/core/Math.h"

namespace nk {

// A value in [lo, hi].
using ShakeRandom = std::function<float(float lo, float hi)>;

class ShakeMath {
 public:
  // Times above this are clamped (and negative ones taken as 0), so no shake holds a story.
  static constexpr float kMaxSeconds = 10;

  // What a count of 0 does: the whole-screen shake stops at once, the layer shake keeps
  // still until its time is up.
  enum class ZeroCount { Stops, KeepsStill };

  // Starts a shake; a negative count counts as 1. False when it stops at once (time 0 or
  // less, or count 0 where that stops).
  bool Start(Vec3 range, float time, int count, ZeroCount zero = ZeroCount::Stops);
  // Moves on by dt: the offset from the rest position. Ends the shake when its time is up.
  Vec3 Step(float dt, const ShakeRandom& random);
  void Stop();
  bool running() const { return timeMax_ > 0; }
  int bump() const { return bumpNow_; }
  Vec3 target() const { return add_; }

 private:
  Vec3 range_{};
  Vec3 add_{};
  float timeMax_ = 0;
  float timeNow_ = 0;
  int bumps_ = 0;
  int bumpNow_ = -1;
};

}  // namespace nk
