// The fortune's result: the rank's and the message's text keys, and the gains a reward
// reply gives.
#include <gtest/gtest.h>

#include "life_tools/fortune/DivinationMainMenuManager.h"
#include "life_tools/fortune/DivinationResultMenuManager.h"

namespace nk {
namespace {

using Result = DivinationResultMenuManager;

// Ranks 1 to 5 turn into the English number word inside the key, and the message number is
// appended as it comes, so "12" gives "_message_12" without padding.
TEST(DivinationResultMenuManager, EachRankHasItsKeysAndOthersNone) {
  const char* words[] = {"one", "two", "three", "four", "five"};
  for (int star = 1; star <= 5; ++star) {
    const auto keys = Result::ResultKeys(star, "2");
    ASSERT_TRUE(keys) << star;
    EXPECT_EQ(keys->first, std::string("divination_result_level_") + words[star - 1]);
    EXPECT_EQ(keys->second, std::string("divination_result_level_") + words[star - 1] + "_message_2");
  }
  EXPECT_EQ(Result::ResultKeys(4, "7")->second, "divination_result_level_four_message_7");
  EXPECT_EQ(Result::ResultKeys(3, "12")->second, "divination_result_level_three_message_12");
  // A rank outside 1 to 5 gives an empty optional, so a caller has to test the result before it
  // reads the keys.
  for (int star : {0, 6, -1}) EXPECT_FALSE(Result::ResultKeys(star, "1")) << star;
}

// The reply carries new totals, not differences: each gain is the reply's total less the total
// held before, passed here as 10, 50 and 300.
TEST(DivinationResultMenuManager, OnlyTotalsAboveTheUserStatusCountUp) {
  const auto reply = [](const char* text) { return nlohmann::json::parse(text); };
  EXPECT_EQ(Result::GainsOf(reply(R"({"intimacy": 10, "exp": 50, "coin": 300})"), 10, 50, 300), (Result::Gains{}));
  // 15 - 10 = 5, 70 - 50 = 20 and 322 - 300 = 22; the number given as text, "70", counts like a
  // plain one.
  EXPECT_EQ(Result::GainsOf(reply(R"({"intimacy": 15, "exp": "70", "coin": 322})"), 10, 50, 300),
            (Result::Gains{5, 20, 22}));
  // Totals below the held ones (5 under 10, 40 under 50) give 0 and not a negative gain.
  EXPECT_EQ(Result::GainsOf(reply(R"({"intimacy": 5, "exp": 40, "coin": 301})"), 10, 50, 300), (Result::Gains{0, 0, 1}));
  EXPECT_EQ(Result::GainsOf(reply(R"({"code": 0})"), 10, 50, 300), (Result::Gains{}));
}

// The companion's number is padded to two digits, so 2 ends the key as "02".
TEST(DivinationMainMenuManager, TheTopTalkIsKeyedByTheCompanion) {
  EXPECT_EQ(DivinationMainMenuManager::TalkKey(2), "divination_top_1_02");
  EXPECT_EQ(DivinationMainMenuManager::TalkKey(5), "divination_top_1_05");
}

}  // namespace
}  // namespace nk
