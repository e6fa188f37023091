// The weather screen's rules: the outerwear and umbrella levels at their edges, the hourly
// percentages and temperatures as the rows show them, the order of the entries and the age
// of the cache.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/persist/CacheRepository.h"
#include "life_tools/weather/WeatherMenu.h"
#include "life_tools/weather/WeatherReading.h"
#include "platform/text/DateTimeFormat.h"
#include "platform/text/TimeSpan.h"

namespace nk {
namespace {

// Each level includes its lower edge and stops just short of the next, so 4.9 is still level 2 and
// 5 is level 3.
TEST(WeatherMenu, TheOuterwearLevelFollowsTheNoonTemperature) {
  struct Case {
    float tempature;
    int level;
  };
  // The steps are at 0, 5, 10, 13, 15, 18, 20, 25, 30 and 35 degrees; below 0 is level 1 and from
  // 35 up is level 11, with no limit at either end.
  const Case cases[] = {{-20, 1}, {-0.1f, 1}, {0, 2},    {4.9f, 2},  {5, 3},   {9.99f, 3}, {10, 4},
                        {12.9f, 4}, {13.0f, 5}, {14.9f, 5}, {15, 6},    {17.9f, 6}, {18, 7},  {19.9f, 7},
                        {20, 8},    {24.9f, 8}, {25, 9},    {29.9f, 9}, {30, 10},   {34.9f, 10}, {35.0f, 11}, {41, 11}};
  for (const Case& c : cases) EXPECT_EQ(WeatherMenu::GetOuter(c.tempature), c.level) << c.tempature;
}

TEST(WeatherMenu, TheUmbrellaLevelFollowsTheDaysRainChanceAndSkipsSix) {
  struct Case {
    const char* chance;  // the daily entry's text
    int level;
  };
  // 0.49 gives level 5 and 0.5 gives 7, which is the gap at 6. The top level starts at 0.99, not
  // at 1.
  const Case cases[] = {{"0", 1},    {"0.09", 1}, {"0.1", 2},  {"0.2", 3},  {"0.3", 4},  {"0.45", 5},
                        {"0.49", 5}, {"0.5", 7},  {"0.65", 7}, {"0.7", 8},  {"0.8", 9},  {"0.89", 9},
                        {"0.9", 10}, {"0.98", 10}, {"0.99", 11}, {"1", 11}};
  for (const Case& c : cases) {
    // The screen multiplies the parsed single-precision value by 100 in single precision.
    const float percent = *WeatherReading::Single(c.chance) * 100.0f;
    EXPECT_EQ(WeatherMenu::GetRainy(percent), c.level) << c.chance;
  }
  // Steps of 0.5 are exact in binary, so the sweep reaches 100 itself as well as the values
  // between.
  for (float p = 0; p <= 100; p += 0.5f) EXPECT_NE(WeatherMenu::GetRainy(p), 6) << p;
}

TEST(WeatherReading, HourlyPercentagesAndTemperaturesAreRoundedAsTheRowsShowThem) {
  struct Percent {
    const char* chance;
    int shown;
  };
  // 0.35 and 0.45 are just below their halves in single precision (0.34999999, 0.44999999)
  // though not in double: the row shows 30 and 40, not 40 and 50.
  const Percent percents[] = {{"0.25", 30}, {"0.04", 0},  {"0.05", 10}, {"0.15", 20}, {"0.35", 30},
                              {"0.45", 40}, {"0.5", 50},  {"0.94", 90}, {"0.95", 90}, {"1", 100},
                              {"0", 0},     {"0.7", 70},  {"0.65", 60}};
  // Percentages go to the nearest ten. 0.25 is an exact half and goes up to 30; 0.05 and 0.15 lie
  // just above their halves in single precision and go up too, while 0.65 and 0.95 lie just below
  // and go down.
  for (const Percent& p : percents) EXPECT_EQ(WeatherReading::Percent(p.chance), p.shown) << p.chance;
  struct Degrees {
    const char* text;
    int shown;
  };
  // Temperatures round an exact half to the even number, unlike the percentages: 12.5 gives 12 but
  // 13.5 gives 14, and -1.5 gives -2.
  const Degrees degrees[] = {{"12.5", 12}, {"13.5", 14}, {"-0.5", 0}, {"-1.5", -2}, {"2.4", 2}, {"2.6", 3}, {"7", 7}};
  for (const Degrees& d : degrees) EXPECT_EQ(WeatherReading::Degrees(d.text), d.shown) << d.text;
  // Text that is not wholly a finite number gives an empty result; "nan" and "inf" are listed
  // because common number parsers accept them.
  for (const char* bad : {"", "warm", "12.5.1", "nan", "inf"}) {
    EXPECT_FALSE(WeatherReading::Percent(bad)) << bad;
    EXPECT_FALSE(WeatherReading::Degrees(bad)) << bad;
  }
}

// ReadList drops the entry that is no object and turns each value into text, whether the server
// sent a number or a string; SortedBy then orders the rows by time.
TEST(WeatherReading, EntriesComeInTimeOrderAndEqualTimesKeepTheirOrder) {
  const auto reply = nlohmann::json::parse(R"({"weatherTime": [
    {"weather_time": "15:00:00", "temperature": 9.5, "precipProbability": 0.1, "weather": 1, "n": "a"},
    {"weather_time": "03:00:00", "temperature": 2, "precipProbability": "0.25", "weather": "2", "n": "b"},
    {"weather_time": "12:00:00", "temperature": 8.1, "precipProbability": 0.2, "weather": 9, "n": "c"},
    "not an entry",
    {"weather_time": "12:00:00", "temperature": 8.2, "precipProbability": 0.2, "weather": 9, "n": "d"}
  ]})");
  // The entries hold a time of day alone, so a date has to be supplied to make full times of them.
  const DateTime today = *ParseDateTimeExact("2026-12-28", "yyyy-MM-dd");
  const auto rows = WeatherReading::SortedBy(WeatherReading::ReadList(reply, "weatherTime"), "weather_time", today);
  std::vector<std::string> order;
  for (const auto& row : rows) order.push_back(row.at("n"));
  // c and d share 12:00 and stay in the order the server sent, which takes a stable sort.
  EXPECT_EQ(order, (std::vector<std::string>{"b", "c", "d", "a"}));
  EXPECT_EQ(rows[0].at("precipProbability"), "0.25");
  EXPECT_EQ(rows[0].at("temperature"), "2");
  EXPECT_EQ(WeatherReading::When(rows[1], "weather_time", today), *ParseDateTimeExact("2026-12-28 12:00", "yyyy-MM-dd HH:mm"));
  // A reply without the list reads as an empty list, not as an error.
  EXPECT_TRUE(WeatherReading::ReadList(nlohmann::json::parse(R"({"code": 0})"), "weatherTime").empty());
}

TEST(WeatherMenu, TheCacheServesForAnHourByTheDeviceClock) {
  CacheRepository cache;
  const DateTime now = *ParseDateTimeExact("2026-12-28 10:00", "yyyy-MM-dd HH:mm");
  // The fetch time still has its initial value here, which counts as stale, so the first opening
  // fetches.
  EXPECT_TRUE(WeatherMenu::CacheIsStale(cache, now)) << "no fetch since the start";
  cache.lastWeaterTodayApiCallTime = now;
  EXPECT_FALSE(WeatherMenu::CacheIsStale(cache, now + TimeSpan::FromMinutes(59)));
  // Exactly one hour is still fresh; the cache is stale once more than an hour has passed.
  EXPECT_FALSE(WeatherMenu::CacheIsStale(cache, now + TimeSpan::FromHours(1)));
  EXPECT_TRUE(WeatherMenu::CacheIsStale(cache, now + TimeSpan::FromMinutes(61)));
}

}  // namespace
}  // namespace nk
