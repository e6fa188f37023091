/*
 * Checks the three NCommon functions that give the part of a total change reached after cnt of a
 * number of steps: speeding up, slowing down or even.
 */
#include "foundation/common/NCommon.h"

#include <gtest/gtest.h>

namespace nk {
namespace {

TEST(NCommon, SharesOfTheChangeAfterEachOfFourSteps) {
  struct Case {
    int cnt;
    float accel, slowdown, average;
  };
  // Four steps weigh 1 + 2 + 3 + 4 = 10. After two, speeding up has (1 + 2) / 10 = 0.3 and slowing
  // down (4 + 3) / 10 = 0.7.
  const Case cases[] = {
      {0, 0.0f, 0.0f, 0.0f},
      {1, 0.1f, 0.4f, 0.25f},
      {2, 0.3f, 0.7f, 0.5f},
      {3, 0.6f, 0.9f, 0.75f},
      {4, 1.0f, 1.0f, 1.0f},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(NCommon::CalcAccelComplemnt(1, c.cnt, 4), c.accel) << c.cnt;
    EXPECT_FLOAT_EQ(NCommon::CalcSlowdownComplemnt(1, c.cnt, 4), c.slowdown) << c.cnt;
    EXPECT_FLOAT_EQ(NCommon::CalcAverageComplemnt(1, c.cnt, 4), c.average) << c.cnt;
  }
}

TEST(NCommon, ScalesWithTheTotalAndStaysDefinedForLargeCounts) {
  EXPECT_FLOAT_EQ(NCommon::CalcAccelComplemnt(200, 2, 4), 60);
  EXPECT_FLOAT_EQ(NCommon::CalcSlowdownComplemnt(-50, 1, 4), -20);
  EXPECT_FLOAT_EQ(NCommon::CalcAverageComplemnt(8, 3, 4), 6);
  // The triangle of 70000 passes 2^31 and wraps as 32-bit integers do, without a trap
  // under the sanitizers.
  const float wrapped = NCommon::CalcAccelComplemnt(1, 70000, 70000);
  // Dividend and divisor wrap to the same value, so their quotient is still 1.
  EXPECT_FLOAT_EQ(wrapped, 1.0f);
}

}  // namespace
}  // namespace nk
