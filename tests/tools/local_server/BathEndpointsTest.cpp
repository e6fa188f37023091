// The bath's endpoints of the local server: the bath record stored for the calendar and
// counted for the missions, the rewards, and what a malformed record gets.
#include <gtest/gtest.h>

#include <atomic>

#include <nlohmann/json.hpp>

#include "tests/support/ServerApiFixture.h"
#include "tools/local_server/BathStore.h"
#include "tools/local_server/Endpoints.h"
#include "tools/local_server/LocalServer.h"

namespace nk::localserver {
namespace {

using Json = nlohmann::ordered_json;

// 2026-12-31 23:59:30 in Japan.
constexpr std::int64_t kNewYearsEveLate = 1798729170;

// Runs the server on a clock that starts 30 seconds before a new year, so that adding 60 seconds
// changes the day, the month and the year at once. Replies are checked against the records the
// server holds, read directly through peer_, and against the mission record.
class BathEndpointsTest : public testing::ServerApiFixture {
 protected:
  static LocalServerOptions Options() {
    LocalServerOptions options;
    // Captures nothing and reads the static clock, so the server sees each change a test makes to
    // it.
    options.now = [] { return now.load(); };
    return options;
  }
  // Resets the shared clock, which an earlier test may have moved. Signing up is left to each
  // test, and has to come before Record, which sends token_.
  BathEndpointsTest() : ServerApiFixture(Options()) { now = kNewYearsEveLate; }

  Json Record(Json record) { return Post("set_bath_record.php", {{"token", token_}, {"bath_record", record}}); }

  static inline std::atomic<std::int64_t> now{kNewYearsEveLate};
};

// The request carries no time of its own; the server stamps the record from its clock. Each reply
// gives the account's totals after the reward, so the second one shows twice the amounts.
TEST_F(BathEndpointsTest, ARecordIsStoredWithItsServerTimeAndGivesItsReward) {
  SignUp();
  const Json first = Record({{"relaxation", 1}, {"bath_style", 1}, {"bath_time", 1800}});
  EXPECT_EQ(first["code"], 0);
  EXPECT_EQ(first["intimacy"], kBathRecordReward.intimacy);
  EXPECT_EQ(first["exp"], kBathRecordReward.exp);
  EXPECT_EQ(first["coin"], kBathRecordReward.coin);
  now += 60;  // past midnight: the next record is a day and a year later
  // Relaxation comes as the string "5" and is stored as the number 5. Style 0 and a bath time of 0
  // are both valid values.
  const Json second = Record({{"relaxation", "5"}, {"bath_style", 0}, {"bath_time", 0}});
  EXPECT_EQ(second["intimacy"], 2 * kBathRecordReward.intimacy) << "totals, not gains";
  EXPECT_EQ(second["coin"], 2 * kBathRecordReward.coin);

  const std::vector<BathStore::Record> records = peer_.server().BathRecords(userId_);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0], (BathStore::Record{"2026-12-31 23:59:30", 1, 1, 1800}));
  EXPECT_EQ(records[1], (BathStore::Record{"2027-01-01 00:00:30", 5, 0, 0}));

  // Two reports are counted and their times added, 1800 + 0 = 1800, while the date is that of the
  // later record.
  const Json record = Post("get_mission_record.php")["record"];
  EXPECT_EQ(record["bath_report"], 2);
  EXPECT_EQ(record["bath_time"], 1800);
  EXPECT_EQ(record["bathing_report_up_date"], "2027-01-01 00:00:30");
  const Json status = Post("user_status.php");
  EXPECT_EQ(status["coin"], 2 * kBathRecordReward.coin);
  EXPECT_EQ(status["exp"], 2 * kBathRecordReward.exp);
}

// The three records are saved at 23:59:30, 00:00:30 and 01:00:30, so one belongs to December 2026
// and two to January 2027.
TEST_F(BathEndpointsTest, TheMonthReaderTakesTheCalendarMonthOfTheSavedTime) {
  SignUp();
  Record({{"relaxation", 2}, {"bath_style", 2}, {"bath_time", 600}});
  now += 60;
  Record({{"relaxation", 3}, {"bath_style", 3}, {"bath_time", 0}});
  now += 3600;
  Record({{"relaxation", 4}, {"bath_style", 4}, {"bath_time", 900}});
  // Restarting before reading shows that the records come from storage and not from the old
  // server's memory.
  peer_.Restart();
  ASSERT_EQ(peer_.server().BathRecords(userId_).size(), 3u) << "kept across a restart";
  const auto december = peer_.server().BathRecords(userId_, 2026, 12);
  ASSERT_EQ(december.size(), 1u);
  EXPECT_EQ(december[0].bathStyle, 2);
  const auto january = peer_.server().BathRecords(userId_, 2027, 1);
  ASSERT_EQ(january.size(), 2u);
  EXPECT_EQ(january[0].savedAt, "2027-01-01 00:00:30");
  EXPECT_EQ(january[1].savedAt, "2027-01-01 01:00:30");
  // Months have to be compared whole: a match on the leading digit alone would return the January
  // records for October.
  EXPECT_TRUE(peer_.server().BathRecords(userId_, 2027, 10).empty()) << "month 10 is not month 1";
}

TEST_F(BathEndpointsTest, AMalformedRecordIsRefusedAndStoresNothing) {
  SignUp();
  // Each entry breaks one rule, apart from the empty object. Relaxation must be 1 to 5, style 0 to
  // 4, and the time 0 or more without passing kLongestBathRecord; all three fields are required.
  // Json::object() is spelled out because empty braces would make a null value.
  const Json cases[] = {
      Json::object(),
      {{"relaxation", 0}, {"bath_style", 1}, {"bath_time", 60}},
      {{"relaxation", 6}, {"bath_style", 1}, {"bath_time", 60}},
      {{"relaxation", 1}, {"bath_style", 5}, {"bath_time", 60}},
      {{"relaxation", 1}, {"bath_style", -1}, {"bath_time", 60}},
      {{"relaxation", 1}, {"bath_style", 1}, {"bath_time", -1}},
      {{"relaxation", 1}, {"bath_style", 1}, {"bath_time", kLongestBathRecord + 1}},
      {{"relaxation", "good"}, {"bath_style", 1}, {"bath_time", 60}},
      {{"relaxation", 1}, {"bath_style", 1}},
  };
  for (const Json& bad : cases)
    EXPECT_EQ(Post("set_bath_record.php", {{"token", token_}, {"bath_record", bad}}, 400)["code"], 10010001)
        << bad.dump();
  // The same refusal is expected when the record is a string instead of an object, and below when
  // it is left out.
  EXPECT_EQ(Post("set_bath_record.php", {{"token", token_}, {"bath_record", "1"}}, 400)["code"], 10010001);
  EXPECT_EQ(Post("set_bath_record.php", {{"token", token_}}, 400)["code"], 10010001);
  // A refusal must leave no trace in any of the three places a good record reaches: the store, the
  // mission count and the account's coin.
  EXPECT_TRUE(peer_.server().BathRecords(userId_).empty());
  EXPECT_EQ(Post("get_mission_record.php")["record"]["bath_report"], 0);
  EXPECT_EQ(peer_.server().FindAccount(userId_)->coin, 0);
}

// The three rewards go to one account in turn, so each expected total includes those before it.
// Changing the order of the posts would change the sums.
TEST_F(BathEndpointsTest, TheSmallerBathRewardsAnswerTheNewTotals) {
  SignUp();
  const Json trivia = Post("set_bath_trivia.php", {{"token", token_}});
  EXPECT_EQ(trivia["intimacy"], kBathTriviaReward.intimacy);
  EXPECT_EQ(trivia["exp"], kBathTriviaReward.exp);
  const Json plan = Post("set_dicerning_bath.php", {{"token", token_}});
  EXPECT_EQ(plan["exp"], kBathTriviaReward.exp + kBathPlanReward.exp);
  const Json tub = Post("set_fill_bath_timer.php", {{"token", token_}});
  // The sum has no trivia term: of the three, coin is expected from the plan and the tub alone.
  EXPECT_EQ(tub["coin"], kBathPlanReward.coin + kFillBathReward.coin);
  EXPECT_EQ(Post("get_mission_record.php")["record"]["listen_trivia"], 1);
}

}  // namespace
}  // namespace nk::localserver
