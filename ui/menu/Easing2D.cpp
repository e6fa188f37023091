/*
 * Scales time so that each half of the curve spans one unit of u, then evaluates the cubic of that
 * half.
 */
#include "ui/menu/Easing2D.h"

namespace nk::Easing2D {

Vec2 BackInOut(float t, float totaltime, Vec2 min, Vec2 max, float s) {
  const Vec2 c = (max - min) / 2;
  float u = t / (totaltime / 2);
  const float k = s * 1.525f;
  if (u < 1) return c * (u * u * ((k + 1) * u - k)) + min;
  // Shifts the second half to end at 0: at t = totaltime, u = 2 and v = 0, which gives c * 2 + min
  // = max.
  const float v = u - 2;
  return c * (v * v * ((k + 1) * v + k) + 2) + min;
}

}  // namespace nk::Easing2D
