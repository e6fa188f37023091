// The easing curves: one table of functions float(float) mapping normalised time 0..1 to
// progress (which may leave 0..1 for back and elastic curves).
#pragma once

namespace nk {

enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};

using EaseFunction = float (*)(float);

EaseFunction EaseFunctionOf(Ease ease);
inline float Evaluate(Ease ease, float t) { return EaseFunctionOf(ease)(t); }
const char* EaseName(Ease ease);

// The overshoot of the back curves.
inline constexpr float kBackOvershoot = 1.70158f;

}  // namespace nk
