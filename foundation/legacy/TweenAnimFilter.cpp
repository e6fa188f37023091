/*
 * Turns a progress rate into an eased factor by curve; the Hermite cases differ only in the end
 * slopes they pass to one cubic. The rate is not clamped here, so the caller keeps it within 0 to
 * 1.
 */
#include "foundation/legacy/TweenAnimFilter.h"

#include <cmath>

namespace nk {
namespace {

constexpr float kHalfPi = 1.5707964f;
constexpr float kTwoPi = 6.2831855f;

}  // namespace

float TweenAnim_CalcHermit(float left, float right, float t) {
  const float t2 = t * t;
  const float t3 = t2 * t;
  // At t = 0.5 the weights are -0.125 for right, 0.125 for left and 0.5 for the constant part, so
  // slopes 1.4924295 and 0 give about 0.687.
  return (t3 - t2) * right + (3 * t2 - 2 * t3) + (t3 - 2 * t2 + t) * left;
}

float TweenAnimFilter(float rate, MoveType type) {
  const float t = rate;
  switch (type) {
    case MoveType::Linear:
    case MoveType::EaseInOut:
      return t;
    case MoveType::EaseIn:
      return 1 - std::cos(t * kHalfPi);
    case MoveType::EaseOut:
      return std::sin(t * kHalfPi);
    case MoveType::EaseIn_Pow2dot5:
      return std::pow(t, 2.5f);
    case MoveType::EaseOut_Pow0dot4:
      return std::pow(t, 0.4f);
    case MoveType::EaseOut_Hermit_56_0:
      return TweenAnim_CalcHermit(1.4924295f, 0, t);
    case MoveType::EaseOut_Hermit_70_0:
      return TweenAnim_CalcHermit(2.7474775f, 0, t);
    case MoveType::EaseOutBack_Hermit_78_0:
      // The steep start overshoots the target: at t = 0.5 this is about 1.088, before it settles
      // back to 1.
      return TweenAnim_CalcHermit(4.70463f, 0, t);
    case MoveType::EaseOutBack_Hermit_70_m60:
      return TweenAnim_CalcHermit(2.7474775f, -2.144507f, t);
    case MoveType::EaseInBack_Hermit_m60_70:
      return TweenAnim_CalcHermit(-2.144507f, 2.7474775f, t);
    case MoveType::EaseInBack_Hermit_m75_72:
      return TweenAnim_CalcHermit(-3.732051f, 3.0776834f, t);
    case MoveType::PingPong_Sin:
      return 0.5f - 0.5f * std::cos(t * kTwoPi);
  }
  return t;
}

}  // namespace nk
