/*
 * Holds the easing formulas and the table that ties each to its enumerator and name.
 * EaseFunctionOf and EaseName index that table by the enum's value, so callers can keep the plain
 * function pointer and call it directly. Out curves are the In curves turned about the centre, 1 -
 * In(1 - t), and InOut curves join a half-size copy of each at (0.5, 0.5).
 */
#include "platform/tween/Ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace nk {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kC1 = kBackOvershoot;
// InOutBack halves its curve, so it needs a larger constant to keep a dip of about 0.1, the same
// as InBack's.
constexpr float kC2 = kC1 * 1.525f;
// One more than kC1, so that InBack(1) is kC3 - kC1 = 1.
constexpr float kC3 = kC1 + 1;
// With the factor 10 on t, one sine wave spans 0.3 of the time; kC5 with the factor 20 gives
// 0.225.
constexpr float kC4 = 2 * kPi / 3;
constexpr float kC5 = 2 * kPi / 4.5f;

float Linear(float t) { return t; }
float InSine(float t) { return 1 - std::cos(t * kPi / 2); }
float OutSine(float t) { return std::sin(t * kPi / 2); }
float InOutSine(float t) { return -(std::cos(kPi * t) - 1) / 2; }
float InQuad(float t) { return t * t; }
float OutQuad(float t) { return 1 - (1 - t) * (1 - t); }
// The second half mirrors the first: 0.25 gives 0.125 and 0.75 gives 1 - 0.25 / 2 = 0.875.
float InOutQuad(float t) { return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2; }
float InCubic(float t) { return t * t * t; }
float OutCubic(float t) { return 1 - std::pow(1 - t, 3.0f); }
// The factor 4 makes the first half reach 0.5 at t = 0.5; the quartic and quintic need 8 and 16
// for the same.
float InOutCubic(float t) { return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2; }
float InQuart(float t) { return t * t * t * t; }
float OutQuart(float t) { return 1 - std::pow(1 - t, 4.0f); }
float InOutQuart(float t) { return t < 0.5f ? 8 * t * t * t * t : 1 - std::pow(-2 * t + 2, 4.0f) / 2; }
float InQuint(float t) { return t * t * t * t * t; }
float OutQuint(float t) { return 1 - std::pow(1 - t, 5.0f); }
float InOutQuint(float t) { return t < 0.5f ? 16 * t * t * t * t * t : 1 - std::pow(-2 * t + 2, 5.0f) / 2; }
// The power is still 2^-10 at t = 0, so the start is pinned to exactly 0. OutExpo pins its end for
// the same reason.
float InExpo(float t) { return t <= 0 ? 0 : std::pow(2.0f, 10 * t - 10); }
float OutExpo(float t) { return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t); }
float InOutExpo(float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
}
// t must stay within -1..1, or the root of a negative number gives NaN.
float InCirc(float t) { return 1 - std::sqrt(1 - std::pow(t, 2.0f)); }
float OutCirc(float t) { return std::sqrt(1 - std::pow(t - 1, 2.0f)); }
float InOutCirc(float t) {
  return t < 0.5f ? (1 - std::sqrt(1 - std::pow(2 * t, 2.0f))) / 2 : (std::sqrt(1 - std::pow(-2 * t + 2, 2.0f)) + 1) / 2;
}
// Dips to about -0.1 near t = 0.42 before rising; OutBack passes 1 by as much near 0.58.
float InBack(float t) { return kC3 * t * t * t - kC1 * t * t; }
float OutBack(float t) { return 1 + kC3 * std::pow(t - 1, 3.0f) + kC1 * std::pow(t - 1, 2.0f); }
float InOutBack(float t) {
  return t < 0.5f ? (std::pow(2 * t, 2.0f) * ((kC2 + 1) * 2 * t - kC2)) / 2
                  : (std::pow(2 * t - 2, 2.0f) * ((kC2 + 1) * (t * 2 - 2) + kC2) + 2) / 2;
}
float InElastic(float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  // The offset 10.75 puts the sine at -1 when t nears 1, so the curve meets the pinned 1.
  return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * kC4);
}
float OutElastic(float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * kC4) + 1;
}
float InOutElastic(float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  // At t = 0.5 the sine's argument is -1.125 * kC5, a quarter wave back, so both branches give
  // 0.5.
  return t < 0.5f ? -(std::pow(2.0f, 20 * t - 10) * std::sin((20 * t - 11.125f) * kC5)) / 2
                  : (std::pow(2.0f, -20 * t + 10) * std::sin((20 * t - 11.125f) * kC5)) / 2 + 1;
}
float OutBounce(float t) {
  // n1 is d1 squared, so the first parabola reaches exactly 1 at t = 1 / d1.
  constexpr float n1 = 7.5625f, d1 = 2.75f;
  if (t < 1 / d1) return n1 * t * t;
  if (t < 2 / d1) {
    // Each later arc is the same parabola moved to its own centre and raised. This one bottoms at
    // 0.75 and is back at 1 when t = 2 / d1.
    t -= 1.5f / d1;
    return n1 * t * t + 0.75f;
  }
  if (t < 2.5f / d1) {
    t -= 2.25f / d1;
    return n1 * t * t + 0.9375f;
  }
  t -= 2.625f / d1;
  return n1 * t * t + 0.984375f;
}
float InBounce(float t) { return 1 - OutBounce(1 - t); }
float InOutBounce(float t) { return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2; }

// A row's position must equal its enumerator's value. The table's size is fixed, so a forgotten
// row would leave a null function at the end.
struct Entry {
  EaseFunction function;
  const char* name;
};

// In the order of the enum.
constexpr std::array<Entry, 31> kTable{{
    {Linear, "Linear"},
    {InSine, "InSine"}, {OutSine, "OutSine"}, {InOutSine, "InOutSine"},
    {InQuad, "InQuad"}, {OutQuad, "OutQuad"}, {InOutQuad, "InOutQuad"},
    {InCubic, "InCubic"}, {OutCubic, "OutCubic"}, {InOutCubic, "InOutCubic"},
    {InQuart, "InQuart"}, {OutQuart, "OutQuart"}, {InOutQuart, "InOutQuart"},
    {InQuint, "InQuint"}, {OutQuint, "OutQuint"}, {InOutQuint, "InOutQuint"},
    {InExpo, "InExpo"}, {OutExpo, "OutExpo"}, {InOutExpo, "InOutExpo"},
    {InCirc, "InCirc"}, {OutCirc, "OutCirc"}, {InOutCirc, "InOutCirc"},
    {InBack, "InBack"}, {OutBack, "OutBack"}, {InOutBack, "InOutBack"},
    {InElastic, "InElastic"}, {OutElastic, "OutElastic"}, {InOutElastic, "InOutElastic"},
    {InBounce, "InBounce"}, {OutBounce, "OutBounce"}, {InOutBounce, "InOutBounce"},
}};

}  // namespace

// The index is unchecked: ease must be one of the enumerators.
EaseFunction EaseFunctionOf(Ease ease) { return kTable[static_cast<std::size_t>(ease)].function; }

const char* EaseName(Ease ease) { return kTable[static_cast<std::size_t>(ease)].name; }

}  // namespace nk
