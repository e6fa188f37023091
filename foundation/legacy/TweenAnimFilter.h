// The easing curves of the earlier template's movers: f(t) for t from 0 to 1, by curve, in
// single precision. The Hermite curves run from 0 to 1 with the given slopes at the two
// ends; a curve outside the list is linear.
#pragma once

namespace nk {

enum class MoveType {
  Linear = 0,
  EaseIn = 1,
  EaseOut = 2,
  // Kept linear, as the template had it.
  EaseInOut = 3,
  EaseIn_Pow2dot5 = 4,
  EaseOut_Pow0dot4 = 5,
  EaseOut_Hermit_56_0 = 6,
  EaseOut_Hermit_70_0 = 7,
  EaseOutBack_Hermit_78_0 = 8,
  EaseOutBack_Hermit_70_m60 = 9,
  EaseInBack_Hermit_m60_70 = 10,
  EaseInBack_Hermit_m75_72 = 11,
  // Out and back: 0 at both ends, 1 halfway.
  PingPong_Sin = 12,
};

// The cubic Hermite curve from 0 to 1 with slope left at 0 and right at 1.
float TweenAnim_CalcHermit(float left, float right, float t);
float TweenAnimFilter(float rate, MoveType type);

}  // namespace nk
