/*
 * Computes the shake's offset over time: the duration is split into equal bumps, each a half sine
 * towards its own random offset. Start sets up a run, and Step advances it until the time is used
 * up and Stop clears it.
 */
#include "scenario/stage/ShakeMath.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/Log.h"

namespace nk {

bool ShakeMath::Start(Vec3 range, float time, int count, ZeroCount zero) {
  if (!std::isfinite(time) || time < 0 || time > kMaxSeconds) {
    const float clamped = std::isfinite(time) ? std::clamp(time, 0.0f, kMaxSeconds) : 0.0f;
    Log::Warning("Story shake: {} s taken as {} s", time, clamped);
    time = clamped;
  }
  range_ = range;
  add_ = {};
  timeMax_ = time;
  timeNow_ = 0;
  // A negative count means a single bump.
  bumps_ = count < 0 ? 1 : count;
  bumpNow_ = -1;
  if ((bumps_ == 0 && zero == ZeroCount::Stops) || time <= 0) {
    Stop();
    return false;
  }
  return true;
}

void ShakeMath::Stop() {
  range_ = {};
  add_ = {};
  timeMax_ = 0;
  timeNow_ = 0;
  bumps_ = 0;
  bumpNow_ = -1;
}

Vec3 ShakeMath::Step(float dt, const ShakeRandom& random) {
  if (timeMax_ <= 0) return {};
  timeNow_ += dt;
  if (timeNow_ >= timeMax_) {
    Stop();
    return {};
  }
  // A run with no bumps still lasts its full time, without moving anything.
  if (bumps_ == 0) return {};
  const float period = timeMax_ / static_cast<float>(bumps_);
  const int k = static_cast<int>(timeNow_ / period);
  if (k != bumpNow_) {
    add_ = {random(-range_.x, range_.x), random(-range_.y, range_.y), 0};
    bumpNow_ = k;
  }
  // With 1 s and 4 bumps the period is 0.25 s; at 0.375 s bump 1 is half done and the sine is 1,
  // its full offset.
  const float s = std::sin(std::fmod(timeNow_, period) / period * std::numbers::pi_v<float>);
  return {s * add_.x, s * add_.y, 0};
}

}  // namespace nk
