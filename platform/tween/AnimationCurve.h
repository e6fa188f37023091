// A curve through keys (time, value), smooth between them: each span is a cubic Hermite
// segment whose tangents keep the curve monotone where the keys are (Fritsch-Carlson), so a
// curve through rising keys never overshoots them. Before the first key and after the last
// the curve holds their values; without keys it is 0.
#pragma once

#include <initializer_list>
#include <vector>

namespace nk {

class AnimationCurve {
 public:
  struct Key {
    float time;
    float value;
  };

  AnimationCurve() = default;
  // Keys in rising time.
  AnimationCurve(std::initializer_list<Key> keys);

  float Evaluate(float time) const;
  const std::vector<Key>& keys() const { return keys_; }

 private:
  std::vector<Key> keys_;
  std::vector<float> tangents_;
};

}  // namespace nk
