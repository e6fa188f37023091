/*
 * Checks the forecast endpoints for their refusals, the shape of the replies and whether the
 * numbers are plausible, without fixing exact temperatures. An account must choose an area before
 * it can ask for a day, so nearly every test sets the city first. The server's clock is held at
 * one winter morning, while the date asked for comes with each request and may lie elsewhere in
 * the year.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/support/ServerApiFixture.h"
#include "tools/local_server/LocalServer.h"

namespace nk::localserver {
namespace {

using Json = nlohmann::ordered_json;

// 2026-12-28 10:00:00 in Japan.
constexpr std::int64_t kWinterMorning = 1798419600;

// The clock value is static so that a lambda without captures can read it, and atomic so that a
// read from another thread would be well defined.
class WeatherEndpointsTest : public testing::ServerApiFixture {
 protected:
  static LocalServerOptions Options() {
    LocalServerOptions options;
    options.now = [] { return now.load(); };
    return options;
  }
  // The static value outlives a single test, so it is set back before the sign-up makes its first
  // request.
  WeatherEndpointsTest() : ServerApiFixture(Options()) {
    now = kWinterMorning;
    SignUp();
  }
  static inline std::atomic<std::int64_t> now{kWinterMorning};
};

TEST_F(WeatherEndpointsTest, TheForecastNeedsAnAreaAndAGoodDate) {
  // The date is good here, so the code tells of the missing area alone.
  EXPECT_EQ(Post("get_weather_time.php", {{"date", "2026/12/28"}}, 400)["code"], 20060000);
  EXPECT_EQ(Post("get_weather_daily.php", {{"date", "2026/12/28"}}, 400)["code"], 20060000);
  Post("set_weather_city.php", {{"city_id", 4}});
  // With the area set, only the date can be at fault: wrong separators, a month 13, no date at
  // all, a good date with a letter after it.
  for (const char* bad : {"2026-12-28", "2026/13/01", "tomorrow", "2026/12/28x"})
    EXPECT_EQ(Post("get_weather_time.php", {{"date", bad}}, 400)["code"], 10010001) << bad;
  Post("get_weather_time.php", {{"date", "2026/12/28"}});
}

TEST_F(WeatherEndpointsTest, ADayHasEveryThirdHourAndTheWeekSevenDaysFromTheDate) {
  Post("set_weather_city.php", {{"city_id", 4}});
  const Json hours = Post("get_weather_time.php", {{"date", "2026/12/28"}})["weatherTime"];
  // 24 hours in steps of three give eight entries; entry i is hour 3 * i, so 4 is noon and 1 is
  // three in the morning.
  ASSERT_EQ(hours.size(), 8u);
  EXPECT_EQ(hours[0]["weather_time"], "00:00:00");
  EXPECT_EQ(hours[4]["weather_time"], "12:00:00");
  for (const Json& h : hours) {
    // A fraction from 0 to 1, not a percentage.
    const double p = h["precipProbability"].get<double>();
    EXPECT_GE(p, 0);
    EXPECT_LE(p, 1);
    EXPECT_GE(h["weather"].get<int>(), 1);
    EXPECT_LE(h["weather"].get<int>(), 13);
  }
  // The afternoon is warmer than the small hours.
  EXPECT_GT(hours[4]["temperature"].get<double>(), hours[1]["temperature"].get<double>());
  EXPECT_EQ(Post("get_weather_time.php", {{"date", "2026/12/28"}})["weatherTime"], hours) << "the same all day";

  // Starting on the last day of the year makes the week cross into the next. Requests write dates
  // with slashes, replies with dashes.
  const Json days = Post("get_weather_daily.php", {{"date", "2026/12/31"}})["weatherDaily"];
  ASSERT_EQ(days.size(), 7u);
  EXPECT_EQ(days[0]["weather_date"], "2026-12-31");
  EXPECT_EQ(days[1]["weather_date"], "2027-01-01");
  EXPECT_EQ(days[6]["weather_date"], "2027-01-06");
  for (const Json& d : days) EXPECT_LE(d["temp_min"].get<double>(), d["temp_max"].get<double>());
}

TEST_F(WeatherEndpointsTest, TheSeasonsAndTheAreasDiffer) {
  Post("set_weather_city.php", {{"city_id", 1}});
  const double sapporoWinter = Post("get_weather_daily.php", {{"date", "2027/01/20"}})["weatherDaily"][0]["temp_max"];
  const double sapporoSummer = Post("get_weather_daily.php", {{"date", "2027/08/05"}})["weatherDaily"][0]["temp_max"];
  Post("set_weather_city.php", {{"city_id", 10}});
  const double nahaWinter = Post("get_weather_daily.php", {{"date", "2027/01/20"}})["weatherDaily"][0]["temp_max"];
  // Wide margins, so that the daily variation cannot turn the comparison round.
  EXPECT_GT(sapporoSummer, sapporoWinter + 15);
  EXPECT_GT(nahaWinter, sapporoWinter + 10);
  std::set<std::string> codes;
  for (int day = 1; day <= 28; ++day) {
    // The date needs two digits for the day: 7 becomes "2027/02/07". February 2027 has 28 days, so
    // each date exists.
    const Json d = Post("get_weather_daily.php", {{"date", "2027/02/" + std::string(day < 10 ? "0" : "") + std::to_string(day)}})["weatherDaily"][0];
    codes.insert(d["weather_code"].dump());
  }
  EXPECT_GE(codes.size(), 3u) << "a month has more than one weather";
}

TEST_F(WeatherEndpointsTest, LookingAtTheForecastCountsAsTheDaysWeatherCheck) {
  Post("set_weather_city.php", {{"city_id", 6}});
  // Choosing the area does not count as a check; this is the value before any forecast was read.
  EXPECT_EQ(Post("get_mission_record.php")["record"]["weather_check_date"], "2000-01-01 00:00:00");
  Post("get_weather_time.php", {{"date", "2026/12/28"}});
  // The time is the server's clock in Japan, as the request carries only a day.
  EXPECT_EQ(Post("get_mission_record.php")["record"]["weather_check_date"], "2026-12-28 10:00:00");
}

}  // namespace
}  // namespace nk::localserver
