#include "tools/local_server/SampleMissions.h"

#include <chrono>

#include <fmt/format.h>

#include "tools/local_server/ServerTime.h"

namespace nk::localserver {
namespace {

constexpr int kExp = 2, kIntimacyAll = 4, kCoin = 5;
constexpr std::int64_t kDayStartSeconds = 4 * 3600;

const std::vector<SampleMission>& DailyPool() {
  // Bathing (every day), a long soak (reported by the user), steps, the fortune, the alarm
  // and the weather.
  static const std::vector<SampleMission> pool = {
      {1, 3, 1, 0, false, kExp, 20},  {2, 7, 1, 0, false, kCoin, 20}, {3, 5, 1, 0, false, kCoin, 10},
      {4, 1, 1, 0, false, kExp, 10},  {5, 6, 1, 0, false, kCoin, 10}, {6, 2, 1, 0, false, kExp, 10},
  };
  return pool;
}

// Days since 1970-01-01 of a "yyyy-MM-dd" text (0 for anything else).
std::int64_t DayNumber(const std::string& day) {
  int y = 0;
  unsigned m = 0, d = 0;
  if (std::sscanf(day.c_str(), "%d-%u-%u", &y, &m, &d) != 3) return 0;
  using namespace std::chrono;
  const year_month_day date{year(y), month(m), std::chrono::day(d)};
  return date.ok() ? sys_days(date).time_since_epoch().count() : 0;
}

}  // namespace

const std::vector<SampleMission>& StandardMissions() {
  static const std::vector<SampleMission> missions = {
      {101, 15, 10, 0, false, kCoin, 100},        // ten baths
      {102, 15, 50, 0, false, kCoin, 500},        // fifty baths
      {103, 23, 5, 0, false, kExp, 50},           // sleep support five times
      {104, 24, 3, 0, false, kCoin, 150},         // three costume items
      {105, 1, 3, 0, false, kIntimacyAll, 30},    // three stories read
      {106, 5, 1, 0, false, kCoin, 50},           // a weather area chosen
      {107, 9, 7, 0, false, kCoin, 100},          // seven days of log-ins
      {108, 15, 15, 0, true, kCoin, 300},         // fifteen baths this month
  };
  return missions;
}

std::vector<SampleMission> DailyMissionsOn(const std::string& missionDay) {
  const std::vector<SampleMission>& pool = DailyPool();
  const std::size_t others = pool.size() - 1;
  const auto turn = static_cast<std::size_t>(DayNumber(missionDay) % static_cast<std::int64_t>(others));
  return {pool[0], pool[1 + turn], pool[1 + (turn + 1) % others]};
}

std::string MissionDayOf(std::int64_t unixSeconds) {
  return FormatServerTime(unixSeconds - kDayStartSeconds).substr(0, 10);
}

std::string MonthEndOf(std::int64_t unixSeconds) {
  using namespace std::chrono;
  const sys_seconds at{seconds(unixSeconds + 9 * 3600)};
  const year_month_day date{floor<days>(at)};
  const year_month_day_last last{date.year() / date.month() / std::chrono::last};
  return fmt::format("{:04}-{:02}-{:02} 23:59:59", static_cast<int>(last.year()), static_cast<unsigned>(last.month()),
                     static_cast<unsigned>(last.day()));
}

}  // namespace nk::localserver
