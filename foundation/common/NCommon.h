// Interpolation shares: how much of a total change v has been reached after step cnt of
// max_cnt, accelerating, decelerating or even. The triangular numbers are 32-bit integers
// and wrap as such; the rest is single precision.
#pragma once

#include <cstdint>

namespace nk {

struct NCommon {
  // T(cnt) × v / T(max_cnt), with T(n) = n × (n + 1) / 2.
  static float CalcAccelComplemnt(float v, int cnt, int max_cnt);
  // (cnt × max_cnt − cnt × (cnt − 1) / 2) × v / T(max_cnt).
  static float CalcSlowdownComplemnt(float v, int cnt, int max_cnt);
  // cnt × v / max_cnt.
  static float CalcAverageComplemnt(float v, int cnt, int max_cnt);
};

}  // namespace nk
