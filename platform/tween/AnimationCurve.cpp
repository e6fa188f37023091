/*
 * The constructor computes one tangent per key, and Evaluate uses them to blend the two keys
 * around a time. Tangents start as averages of neighbouring slopes and are then limited span by
 * span, which needs all slopes and first guesses in place.
 */
#include "platform/tween/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace nk {

AnimationCurve::AnimationCurve(std::initializer_list<Key> keys) : keys_(keys) {
  const std::size_t n = keys_.size();
  tangents_.assign(n, 0.0f);
  if (n < 2) return;
  std::vector<float> slopes(n - 1);
  for (std::size_t i = 0; i + 1 < n; ++i) {
    // Keys sharing a time count as flat, which avoids dividing by zero.
    const float dt = keys_[i + 1].time - keys_[i].time;
    slopes[i] = dt > 0 ? (keys_[i + 1].value - keys_[i].value) / dt : 0.0f;
  }
  tangents_[0] = slopes[0];
  tangents_[n - 1] = slopes[n - 2];
  // Slopes of opposite sign meet at a peak or dip, where a zero tangent prevents overshoot.
  for (std::size_t i = 1; i + 1 < n; ++i)
    tangents_[i] = slopes[i - 1] * slopes[i] <= 0 ? 0.0f : (slopes[i - 1] + slopes[i]) / 2;
  for (std::size_t i = 0; i + 1 < n; ++i) {
    if (slopes[i] == 0) {
      tangents_[i] = tangents_[i + 1] = 0;
      continue;
    }
    const float a = tangents_[i] / slopes[i];
    const float b = tangents_[i + 1] / slopes[i];
    const float r = a * a + b * b;
    // Shrinks the pair (a, b) to length 3. Slopes 1 and 9 give tangents 1, 5, 9; in the first span
    // r is 26 and s about 0.59, leaving about 0.59 and 2.94.
    if (r > 9) {
      const float s = 3 / std::sqrt(r);
      tangents_[i] = s * a * slopes[i];
      tangents_[i + 1] = s * b * slopes[i];
    }
  }
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                     [](float t, const Key& key) { return t < key.time; });
  // upper_bound finds the first key later than time, so among keys sharing a time the last one
  // starts the span and h is not zero.
  const std::size_t i = static_cast<std::size_t>(next - keys_.begin()) - 1;
  const Key& k0 = keys_[i];
  const Key& k1 = keys_[i + 1];
  const float h = k1.time - k0.time;
  const float s = (time - k0.time) / h;
  const float s2 = s * s, s3 = s2 * s;
  // Tangents are per unit of time while s runs 0..1, so h scales them.
  return (2 * s3 - 3 * s2 + 1) * k0.value + (s3 - 2 * s2 + s) * h * tangents_[i] + (-2 * s3 + 3 * s2) * k1.value +
         (s3 - s2) * h * tangents_[i + 1];
}

}  // namespace nk
