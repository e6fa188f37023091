/*
 * Checks the rounding, floored division and overflow-aware integer helpers at the values where
 * they part from the built-in operators: ties, negative operands and the ends of the int range.
 * The rounding and division tests are tables, while the overflow test spells out each limit.
 */
#include "platform/text/Rounding.h"

#include <gtest/gtest.h>

#include <climits>

#include "platform/text/CheckedInt.h"

namespace nk {
namespace {

TEST(Rounding, HalfEvenAgainstHalfAwayFromZero) {
  struct Case {
    double value, halfEven, awayFromZero;
  };
  const Case cases[] = {
      {0.5, 0, 1}, {1.5, 2, 2}, {2.5, 2, 3}, {3.5, 4, 4}, {-0.5, -0.0, -1}, {-1.5, -2, -2},
      {-2.5, -2, -3}, {2.4999, 2, 2}, {2.5001, 3, 3}, {-7.0, -7, -7},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RoundHalfEven(c.value), c.halfEven) << c.value;
    EXPECT_EQ(RoundHalfAwayFromZero(c.value), c.awayFromZero) << c.value;
    EXPECT_EQ(RoundHalfEven(static_cast<float>(c.value)), static_cast<float>(c.halfEven)) << c.value;
  }
}

TEST(Rounding, FloorModWrapsNegativeIndexes) {
  struct Case {
    int value, divisor, mod, div;
  };
  // The remainder takes the divisor's sign, unlike %, which follows the dividend. For -61 by 60
  // the quotient floors to -2 and leaves 59, since -2 * 60 + 59 = -61.
  const Case cases[] = {
      {-1, 60, 59, -1}, {59, 60, 59, 0}, {60, 60, 0, 1},   {-60, 60, 0, -1}, {-61, 60, 59, -2},
      {7, 3, 1, 2},     {-7, 3, 2, -3},  {1, -60, -59, -1}, {-1, -60, -1, 0}, {0, 24, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FloorMod(c.value, c.divisor), c.mod) << c.value << " mod " << c.divisor;
    EXPECT_EQ(FloorDiv(c.value, c.divisor), c.div) << c.value << " div " << c.divisor;
    EXPECT_EQ(FloorDiv(c.value, c.divisor) * c.divisor + FloorMod(c.value, c.divisor), c.value);
  }
  // The type is spelled out because the two arguments differ in type and deduction would fail.
  EXPECT_EQ(FloorMod<std::int64_t>(-1, 5'000'000'000), 4'999'999'999);
  EXPECT_DOUBLE_EQ(FloorMod(-0.5, 60.0), 59.5);
}

TEST(CheckedInt, ProductsPastTwoToTheThirtyOne) {
  EXPECT_EQ(WideMultiply(40000, 60000), 2'400'000'000);
  EXPECT_FALSE(CheckedMultiply(40000, 60000));
  // 46341 squared is 2,147,488,281, just past 2^31, while 46340 squared still fits.
  EXPECT_FALSE(CheckedMultiply(-46341, 46341));
  EXPECT_EQ(CheckedMultiply(46340, 46340), 2'147'395'600);
  EXPECT_EQ(CheckedMultiply(INT_MIN, 1), INT_MIN);
  // Negating INT_MIN gives 2^31, one more than INT_MAX.
  EXPECT_FALSE(CheckedMultiply(INT_MIN, -1));
  EXPECT_FALSE(CheckedAdd(INT_MAX, 1));
  EXPECT_EQ(CheckedAdd(INT_MAX, -1), INT_MAX - 1);
  EXPECT_FALSE(CheckedSubtract(INT_MIN, 1));
  EXPECT_EQ(SaturateToInt32(3'000'000'000), INT_MAX);
  EXPECT_EQ(SaturateToInt32(-3'000'000'000), INT_MIN);
  EXPECT_EQ(WrappingAdd(INT_MAX, 1), INT_MIN);
  // The product is 2^32, whose low 32 bits are all zero.
  EXPECT_EQ(WrappingMultiply(65536, 65536), 0);
}

}  // namespace
}  // namespace nk
