/*
 * Checks the daily fortune of the local server: when it is drawn, how long it stays the same, and
 * when its reward is paid. The tests move a clock of their own across the start of a mission day,
 * which is 04:00 and not midnight. Asking whether a fortune was drawn, drawing it and taking its
 * reward are separate requests that share one state for the day, and the mission record counts the
 * draws.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/support/ServerApiFixture.h"
#include "tools/local_server/FortuneStore.h"
#include "tools/local_server/LocalServer.h"

namespace nk::localserver {
namespace {

using Json = nlohmann::ordered_json;

// 2026-12-28 10:00:00 in Japan.
constexpr std::int64_t kMorning = 1798419600;

class FortuneEndpointsTest : public testing::ServerApiFixture {
 protected:
  static LocalServerOptions Options() {
    LocalServerOptions options;
    // The server asks this lambda for the time, so storing a new value in the static clock is
    // enough to reach another day.
    options.now = [] { return now.load(); };
    return options;
  }
  FortuneEndpointsTest() : ServerApiFixture(Options()) {
    // Each test starts at 10:00 again, whatever time the one before left in the shared clock.
    now = kMorning;
    SignUp();
    Post("user_status.php");
  }
  static inline std::atomic<std::int64_t> now{kMorning};
};

TEST_F(FortuneEndpointsTest, TheFortuneIsDrawnOncePerMissionDayAndCountsForTheMissions) {
  // Asking does not draw: the answer stays 0 until get_divination has been posted.
  EXPECT_EQ(Post("get_is_divination.php")["divination"], 0);
  const Json fortune = Post("get_divination.php")["divination"];
  // The draw is not fixed, so the values are held to their ranges instead of exact numbers; all of
  // them count from 1.
  EXPECT_GE(fortune["divination_star"].get<int>(), 1);
  EXPECT_LE(fortune["divination_star"].get<int>(), 5);
  EXPECT_GE(fortune["divination_text"].get<int>(), 1);
  EXPECT_LE(fortune["divination_text"].get<int>(), FortuneStore::kMessagesPerRank);
  for (const char* key : {"divination_food", "divination_item"}) {
    EXPECT_GE(fortune[key].get<int>(), 1) << key;
    EXPECT_LE(fortune[key].get<int>(), FortuneStore::kLuckyRows) << key;
  }
  EXPECT_EQ(Post("get_is_divination.php")["divination"], 1);
  EXPECT_EQ(Post("get_divination.php")["divination"], fortune) << "the same all day";
  Json record = Post("get_mission_record.php")["record"];
  EXPECT_EQ(record["divination"], 1);
  EXPECT_EQ(record["divination_up_date"], "2026-12-28 10:00:00");

  // 03:59 the next morning is still the same mission day; 04:00 starts a new one.
  now = kMorning + 18 * 3600 - 60;
  // 10:00 plus 18 hours is 04:00, so one minute less still finds the first day's fortune.
  EXPECT_EQ(Post("get_is_divination.php")["divination"], 1);
  now = kMorning + 18 * 3600;
  EXPECT_EQ(Post("get_is_divination.php")["divination"], 0);
  Post("get_divination.php");
  // Three draws were posted but the count is 2, as the repeat on the first day gave the same
  // fortune and did not count.
  EXPECT_EQ(Post("get_mission_record.php")["record"]["divination"], 2);
}

TEST_F(FortuneEndpointsTest, TheRewardComesOnceADayAndEveryReplyHasTheTotals) {
  const Json before = Post("user_status.php");
  // Taken without drawing first. The amounts may vary, so the totals are just expected to rise.
  const Json first = Post("set_divination.php");
  EXPECT_GT(first["coin"].get<int>(), before["coin"].get<int>());
  EXPECT_GT(first["exp"].get<int>(), before["exp"].get<int>());
  EXPECT_GT(first["intimacy"].get<int>(), 0);
  // The reward draws the fortune when it comes first.
  EXPECT_EQ(Post("get_is_divination.php")["divination"], 1);
  EXPECT_EQ(Post("set_divination.php"), first) << "looked at again: the same totals";
  // 10:00 plus 20 hours is 06:00 the next day, past the 04:00 change, so the reward is paid again.
  now = kMorning + 20 * 3600;
  EXPECT_GT(Post("set_divination.php")["coin"].get<int>(), first["coin"].get<int>());
}

}  // namespace
}  // namespace nk::localserver
