/*
 * Checks the local server's home-screen endpoints by posting as a signed-up account and comparing
 * the JSON replies with the sample missions and weather. HomeEndpointsTest hands the server a
 * clock that the tests own, so a test can stand one minute before the 04:00 change of mission day
 * and step across it. State that would take many requests to build up is put in with OrderHome and
 * then read back through the same endpoints. The sample weather is also checked directly, without
 * a server.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <set>

#include <nlohmann/json.hpp>

#include "tests/support/ServerApiFixture.h"
#include "tools/local_server/LocalServer.h"
#include "tools/local_server/SampleMissions.h"
#include "tools/local_server/SampleWeather.h"

namespace nk::localserver {
namespace {

using Json = nlohmann::ordered_json;

// 2026-12-31 03:59:00 in Japan.
constexpr std::int64_t kNewYearsEveBeforeFour = 1798657140;

class HomeEndpointsTest : public testing::ServerApiFixture {
 protected:
  static LocalServerOptions Options() {
    LocalServerOptions options;
    // Captures nothing and reads the static clock at each call, so the server follows every change
    // a test makes to it.
    options.now = [] { return now.load(); };
    return options;
  }
  // The base is constructed from Options() before this class has any members, so both Options()
  // and the clock must be static. A static clock outlives the test, so it is set back here;
  // otherwise the day added by one test would carry into the next.
  HomeEndpointsTest() : ServerApiFixture(Options()) { now = kNewYearsEveBeforeFour; }

  static inline std::atomic<std::int64_t> now{kNewYearsEveBeforeFour};
};

TEST_F(HomeEndpointsTest, ANewAccountHasTheSampleMissionsAndAnEmptyRecord) {
  SignUp();
  Post("user_status.php");
  const Json record = Post("get_mission_record.php")["record"];
  EXPECT_EQ(record["login_days"], 1);
  EXPECT_EQ(record["bath_report"], 0);
  ASSERT_EQ(record["intimacy"].size(), 5u);
  // ordered_json compares objects together with the order of their keys, so the record must list
  // character_id before intimacy.
  EXPECT_EQ(record["intimacy"][4], (Json{{"character_id", 5}, {"intimacy", 0}}));
  EXPECT_EQ(record["bathing_report_up_date"], "2000-01-01 00:00:00");

  const Json standard = Post("get_standard_mission.php");
  ASSERT_EQ(standard["standardMissionList"].size(), StandardMissions().size());
  ASSERT_EQ(standard["standardMissionItemList"].size(), StandardMissions().size());
  for (const Json& m : standard["standardMissionList"]) {
    EXPECT_TRUE(m["clear_flg"].is_null()) << m.dump();
    // Compares two conditions: a mission with a term must have an end date as text, and one
    // without a term must not.
    EXPECT_EQ(m["mission_term_flg"] == 1, m["mission_end_date"].is_string()) << m.dump();
  }
  // Keeps the last mission that has a term. If there is none, monthly stays null and the check of
  // its end date fails.
  Json monthly;
  for (const Json& m : standard["standardMissionList"])
    if (m["mission_term_flg"] == 1) monthly = m;
  EXPECT_EQ(monthly["mission_end_date"], "2026-12-31 23:59:59");

  // Before 04:00 the mission day is still the 30th.
  const Json daily = Post("get_daily_mission.php");
  ASSERT_EQ(daily["dailyMissionList"].size(), 3u);
  EXPECT_EQ(daily["dailyMissionList"][0]["clear_date"], "2026-12-30");
  // The mission day as one number, year * 10000 + month * 100 + day; clear_month is the same
  // without the day.
  EXPECT_EQ(daily["dailyMissionList"][0]["mission_date"], 20261230);
  EXPECT_EQ(daily["dailyMissionList"][0]["clear_month"], 202612);
  EXPECT_EQ(daily["dailyMissionItemList"][0]["daily_mission_id"], daily["dailyMissionList"][0]["id"]);
  // 03:59:00 plus 60 seconds is exactly 04:00:00, which already belongs to the new mission day.
  now += 60;
  EXPECT_EQ(Post("get_daily_mission.php")["dailyMissionList"][0]["clear_date"], "2026-12-31");
  // A second status on the same mission day counts no second log-in day; the next day does.
  Post("user_status.php");
  Post("user_status.php");
  EXPECT_EQ(Post("get_mission_record.php")["record"]["login_days"], 2);
}

TEST_F(HomeEndpointsTest, DailyMissionsVaryByDayAndAlwaysOfferTheBath) {
  // The ids keep their order, so 1, 2, 3 and 1, 3, 2 would count as two different offers.
  std::set<std::vector<int>> seen;
  for (int d = 1; d <= 9; ++d) {
    std::vector<int> ids;
    // The fixed 0 before d makes a two-digit day, which works only while d stays below 10.
    for (const SampleMission& m : DailyMissionsOn("2027-01-0" + std::to_string(d))) ids.push_back(m.id);
    ASSERT_EQ(ids.size(), 3u);
    EXPECT_EQ(ids[0], 1);
    EXPECT_NE(ids[1], ids[2]);
    seen.insert(ids);
  }
  // Nine days give six different lists, so some days repeat one. Changing the sample missions or
  // how a date picks them can change this number.
  EXPECT_EQ(seen.size(), 6u);
}

TEST_F(HomeEndpointsTest, TodaysWeatherNeedsAnAreaAndFollowsIt) {
  SignUp();
  EXPECT_EQ(Post("get_weather_today.php", {}, 400)["code"], 20060000);
  EXPECT_EQ(Post("set_weather_city.php", {{"city_id", 11}}, 400)["code"], 10010001);
  EXPECT_EQ(Post("set_weather_city.php", {{"city_id", "0"}}, 400)["code"], 10010001);
  // The area is sent as text here and comes back as a number.
  Post("set_weather_city.php", {{"city_id", "4"}});
  const Json weather = Post("get_weather_today.php");
  EXPECT_EQ(weather["city_id"], 4);
  // The weather goes by the calendar date, the 31st, although at 03:59 the mission day is still
  // the 30th.
  const auto expected = WeatherOf(4, "2026-12-31");
  ASSERT_TRUE(expected);
  EXPECT_EQ(weather["weather"], expected->weather);
  EXPECT_EQ(weather["highest_tempature"].get<double>(), expected->highest);
  EXPECT_EQ(Post("user_status.php")["weather"]["city_id"], 4);

  HomeOrder clear;
  // Area 0, which the endpoint refuses from the app, takes the chosen area away when it is
  // ordered, so the weather call fails as it did at first.
  clear.weatherCity = 0;
  peer_.server().OrderHome(userId_, clear);
  EXPECT_EQ(Post("get_weather_today.php", {}, 400)["code"], 20060000);
}

TEST_F(HomeEndpointsTest, AnOrderedHomeStateShowsInTheReplies) {
  SignUp();
  const Json fresh = Post("user_status.php");
  EXPECT_EQ(fresh["badges"], (Json{{"memory", 0}, {"shop", 0}, {"info", 1}, {"present", 1}}));
  ASSERT_EQ(fresh["character_intimacy"].size(), 5u);

  HomeOrder order;
  order.badges = HomeStore::Badges{1, 2, 0, 0};
  order.intimacy = {{2, 75}, {5, 31}};
  order.counters = {{"bath_report", 3}};
  order.dates = {{"bathing_report_up_date", "2026-12-31 03:00:00"}};
  order.lastStatusGet = "2026-12-20 21:00:00";
  order.claimedStandard = {101};
  order.claimedDaily = {1};
  peer_.server().OrderHome(userId_, order);

  const Json status = Post("user_status.php");
  EXPECT_EQ(status["badges"], (Json{{"memory", 1}, {"shop", 2}, {"info", 0}, {"present", 0}}));
  // Character 2 sits at index 1. Here intimacy comes before character_id, the reverse of the
  // mission record, and the comparison depends on that order.
  EXPECT_EQ(status["character_intimacy"][1], (Json{{"intimacy", 75}, {"character_id", 2}}));
  // The ordered time is reported by one status only; the next reply must already carry another.
  EXPECT_EQ(status["last_status_get"], "2026-12-20 21:00:00");
  EXPECT_NE(Post("user_status.php")["last_status_get"], "2026-12-20 21:00:00");
  const Json record = Post("get_mission_record.php")["record"];
  EXPECT_EQ(record["bath_report"], 3);
  EXPECT_EQ(record["bathing_report_up_date"], "2026-12-31 03:00:00");
  EXPECT_EQ(Post("get_standard_mission.php")["standardMissionList"][0]["clear_flg"], 1);
  EXPECT_EQ(Post("get_daily_mission.php")["dailyMissionList"][0]["clear_flg"], 1);
}

TEST_F(HomeEndpointsTest, TapsRaiseTheCompanionsIntimacyUpToTheDaysLimit) {
  SignUp();
  Post("set_user_data.php", {{"userData", {{"character_id", 3}}}});
  int last = 0;
  for (int tap = 1; tap <= 21; ++tap) {
    const Json reply = Post("set_character_intimacy.php");
    EXPECT_EQ(reply["character_id"], 3);
    last = reply["intimacy"].get<int>();
    // Each tap adds 2 until the twentieth: tap 20 gives 40, and tap 21 still gives 40.
    EXPECT_EQ(last, std::min(tap, 20) * 2) << tap;
  }
  const Json status = Post("user_status.php");
  EXPECT_EQ(status["home_character"]["id"], 3);
  EXPECT_EQ(status["home_character"]["intimacy"], last);
  EXPECT_EQ(status["character_intimacy"][2]["intimacy"], last);
  EXPECT_EQ(status["character_intimacy"][0]["intimacy"], 0);
  // A full day later the limit starts afresh, but the points stay: 40 becomes 42. The account logs
  // in again first, so the tap is sent with a token issued after the jump.
  now += 24 * 3600;
  token_.clear();
  token_ = Post("login.php", {{"id", userId_}, {"password", "pw"}}).value("token", "");
  EXPECT_EQ(Post("set_character_intimacy.php")["intimacy"], last + 2) << "a new mission day";
}

TEST(SampleWeather, EveryAreaHasPlausibleWeatherEveryMonth) {
  const std::set<int> codes = {1, 3, 4, 5, 8, 9, 12};
  for (int city = 1; city <= kWeatherCities; ++city) {
    for (int month = 1; month <= 12; ++month) {
      const std::string date = "2027-" + std::string(month < 10 ? "0" : "") + std::to_string(month) + "-15";
      const auto w = WeatherOf(city, date);
      ASSERT_TRUE(w) << city << " " << date;
      EXPECT_TRUE(codes.contains(w->weather)) << w->weather;
      EXPECT_LT(w->lowest, w->highest);
      EXPECT_GT(w->lowest, -15);
      EXPECT_LT(w->highest, 40);
      // The same area and date must give the same weather each time, since other tests compute
      // their expected values with a second call.
      EXPECT_EQ(w->weather, WeatherOf(city, date)->weather);
    }
  }
  // Area 0 and a text that is no date give an empty result.
  EXPECT_FALSE(WeatherOf(0, "2027-01-01"));
  EXPECT_FALSE(WeatherOf(1, "soon"));
}

}  // namespace
}  // namespace nk::localserver
