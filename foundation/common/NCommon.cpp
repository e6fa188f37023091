/*
 * Turns a step number into the part of v reached so far, using triangular numbers for the two
 * curved forms.
 */
#include "foundation/common/NCommon.h"

namespace nk {
namespace {

// 32-bit products that wrap instead of overflowing.
std::int32_t Mul(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}
std::int32_t Add(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
// Exact up to n = 46340; from 46341 the product wraps before it is halved.
std::int32_t Triangle(std::int32_t n) { return Mul(n, Add(n, 1)) / 2; }

}  // namespace

float NCommon::CalcAccelComplemnt(float v, int cnt, int max_cnt) {
  return static_cast<float>(Triangle(cnt)) * v / static_cast<float>(Triangle(max_cnt));
}

float NCommon::CalcSlowdownComplemnt(float v, int cnt, int max_cnt) {
  // With max_cnt 4, steps 1 to 4 give 4, 7, 9, 10 out of 10.
  const std::int32_t reached = Add(Mul(cnt, max_cnt), -(Mul(cnt, Add(cnt, -1)) / 2));
  return static_cast<float>(reached) * v / static_cast<float>(Triangle(max_cnt));
}

float NCommon::CalcAverageComplemnt(float v, int cnt, int max_cnt) {
  return static_cast<float>(cnt) * v / static_cast<float>(max_cnt);
}

}  // namespace nk
