// The calendars' months on the local server: the baths and steps of a month, and the daily
// missions of its mission days with the claimed ones cleared.
#include <gtest/gtest.h>

#include <atomic>

#include <nlohmann/json.hpp>

#include "tests/support/ServerApiFixture.h"
#include "tools/local_server/LocalServer.h"
#include "tools/local_server/SampleMissions.h"

namespace nk::localserver {
namespace {

using Json = nlohmann::ordered_json;

// 2026-03-10 12:00:00 in Japan.
constexpr std::int64_t kMarchTenthNoon = 1773111600;

// Signs up an account at noon on 10 March 2026 on a clock the tests control, which makes that day
// both the account's first day and today for the month queries.
class CalendarEndpointsTest : public testing::ServerApiFixture {
 protected:
  static LocalServerOptions Options() {
    LocalServerOptions options;
    // Reads the shared clock at each call, so advancing it moves the running server's time.
    options.now = [] { return now.load(); };
    return options;
  }
  CalendarEndpointsTest() : ServerApiFixture(Options()) {
    // Set before SignUp, because the account's first day is taken from this clock and the mission
    // test depends on it.
    now = kMarchTenthNoon;
    SignUp();
  }
  static inline std::atomic<std::int64_t> now{kMarchTenthNoon};
};

// Baths are filed under the server's time and steps under the date sent with them, so one post of
// steps can fill two months.
TEST_F(CalendarEndpointsTest, AMonthsBathsAndSteps) {
  Post("set_bath_record.php", {{"bath_record", {{"relaxation", 2}, {"bath_style", 1}, {"bath_time", 1200}}}});
  now += 3600;
  Post("set_bath_record.php", {{"bath_record", {{"relaxation", 5}, {"bath_style", 3}, {"bath_time", 240}}}});
  Post("set_user_steps.php", {{"steps", Json::array({{{"date", "2026-03-09"}, {"steps", 5100}},
                                                     {{"date", "2026-02-28"}, {"steps", 900}}})}});
  // The month is accepted with or without a leading zero: "2026-3" here and "2026-02" below.
  const Json march = Post("get_bath_record.php", {{"month", "2026-3"}});
  ASSERT_EQ(march["bathRecordData"].size(), 2u);
  // ordered_json keeps the order of keys and compares objects in that order, so the fields must be
  // listed here as the server writes them.
  EXPECT_EQ(march["bathRecordData"][0],
            (Json{{"saved_at", "2026-03-10 12:00:00"}, {"relaxation", 2}, {"bath_style", 1}, {"bath_time", 1200}}));
  // The step date was sent as a bare day and comes back with midnight added; the entry of 28
  // February is left out of March.
  EXPECT_EQ(march["stepData"], (Json::array({{{"date", "2026-03-09 00:00:00"}, {"steps", 5100}}})));
  const Json february = Post("get_bath_record.php", {{"month", "2026-02"}});
  EXPECT_TRUE(february["bathRecordData"].empty());
  EXPECT_EQ(february["stepData"].size(), 1u);
  // Month 13, a name, a full date and an empty string are each refused.
  for (const char* bad : {"2026-13", "March", "2026-3-1", ""})
    EXPECT_EQ(Post("get_bath_record.php", {{"month", bad}}, 400)["code"], 10010001) << bad;
}

TEST_F(CalendarEndpointsTest, AMonthsMissionsFromTheFirstDayToToday) {
  // Puts a bath report at 11:00 today into the account before mission 1 is claimed.
  peer_.server().OrderHome(userId_, {.dates = {{"bathing_report_up_date", "2026-03-10 11:00:00"}}});
  Post("set_daily_mission.php", {{"mission", {{"mission_id", 1}, {"clear_flg", 1}}}});
  const Json march = Post("get_month_mission.php", {{"month", "2026-3"}});
  const Json& list = march["dailyMissionList"];
  // Although the whole of March is asked for, days before the sign-up and days after today give no
  // entries.
  ASSERT_EQ(list.size(), 3u) << "the account began today: one mission day of three missions";
  int cleared = 0;
  for (const Json& m : list) {
    EXPECT_EQ(m["clear_date"], "2026-03-10 00:00:00");
    // clear_flg is 0 or 1, so the sum is the number of claimed missions, and just the one claimed
    // above may count.
    cleared += m["clear_flg"].get<int>();
  }
  EXPECT_EQ(cleared, 1);
  EXPECT_EQ(list[0]["mission_name"], "お風呂に入ろう");
  EXPECT_TRUE(Post("get_month_mission.php", {{"month", "2026-4"}})["dailyMissionList"].empty()) << "days to come";
  EXPECT_TRUE(Post("get_month_mission.php", {{"month", "2026-2"}})["dailyMissionList"].empty()) << "before the account";
}

}  // namespace
}  // namespace nk::localserver
