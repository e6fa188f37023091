// The totals a bath endpoint answers and the gains the header counts up from them.
#include "bath/BathReward.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace nk {
namespace {

using Json = nlohmann::json;

// A number and a numeric text both read. A missing key, a text that is no number and a null leave
// the total empty, as does an array in place of the object.
TEST(BathReward, TotalsAreReadThroughTheirTextAndAMissingOrBadOneGivesNoGain) {
  const BathTotals read = ReadBathTotals(Json{{"intimacy", 12}, {"exp", "40"}, {"coin", 25}});
  EXPECT_EQ(read.intimacy, 12);
  EXPECT_EQ(read.exp, 40);
  EXPECT_EQ(read.coin, 25);
  const BathTotals partial = ReadBathTotals(Json{{"code", 0}, {"exp", "a lot"}, {"coin", nullptr}});
  EXPECT_FALSE(partial.intimacy);
  EXPECT_FALSE(partial.exp);
  EXPECT_FALSE(partial.coin);
  EXPECT_EQ(RewardGains(partial, 10, 30, 5), BathGains{}) << "no gain, and nothing to wait for";
  EXPECT_FALSE(ReadBathTotals(Json::array()).exp);
}

// A gain is the total minus the status, and 0 for an absent total. When totals are smaller, the
// record raises each gain to 0, while trivia keeps 8 - 10 = -2 and 20 - 30 = -10 and raises only
// the coins, 1 - 5, to 0.
TEST(BathReward, EachSenderHasItsRule) {
  struct Case {
    const char* name;
    BathTotals totals;
    BathGains record;
    BathGains trivia;
  };
  // The user status: intimacy 10, experience 30, coins 5.
  const Case cases[] = {
      {"gains", {12, 40, 25}, {2, 10, 20}, {2, 10, 20}},
      {"equal totals", {10, 30, 5}, {0, 0, 0}, {0, 0, 0}},
      {"smaller totals", {8, 20, 1}, {0, 0, 0}, {-2, -10, 0}},
      {"only coins", {std::nullopt, std::nullopt, 9}, {0, 0, 4}, {0, 0, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RewardGains(c.totals, 10, 30, 5), c.record);
    EXPECT_EQ(TriviaGains(c.totals, 10, 30, 5), c.trivia);
  }
}

}  // namespace
}  // namespace nk
