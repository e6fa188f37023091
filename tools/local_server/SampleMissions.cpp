/*
 * Holds the fixed mission tables and the calendar rules around them. A time becomes a mission day
 * through MissionDayOf, and that day alone picks the three daily missions in DailyMissionsOn, so
 * nothing about the choice has to be stored. FindDailyMission repeats the same choice to check an
 * id, and RecordKeyOf names the record that belongs to a mission's kind.
 */
#include "tools/local_server/SampleMissions.h"

#include <chrono>

#include <fmt/format.h>

#include "tools/local_server/ServerTime.h"

namespace nk::localserver {
namespace {

constexpr int kExp = 2, kIntimacyAll = 4, kCoin = 5;
// The mission day begins at 04:00, not at midnight.
constexpr std::int64_t kDayStartSeconds = 4 * 3600;

// The order matters: DailyMissionsOn offers the first entry every day and rotates through the rest
// by position, so moving or adding entries changes which missions a given day offers.
const std::vector<SampleMission>& DailyPool() {
  // Bathing (every day), a long soak (reported by the user), the pedometer, the fortune, the
  // alarm, the weather and the good-night tap.
  static const std::vector<SampleMission> pool = {
      {1, 3, 1, 0, false, kExp, 20, "お風呂に入ろう"},   {2, 7, 1, 0, false, kCoin, 20, "ゆっくり入浴"},
      {3, 5, 1, 0, false, kCoin, 10, "歩数をたしかめよう"}, {4, 1, 1, 0, false, kExp, 10, "今日の占い"},
      {5, 6, 1, 0, false, kCoin, 10, "アラームをセット"},  {6, 2, 1, 0, false, kExp, 10, "空もようチェック"},
      {7, 4, 1, 0, false, kExp, 10, "おやすみタップ"},
  };
  return pool;
}

// Days since 1970-01-01 of a "yyyy-MM-dd" text (0 for anything else).
std::int64_t DayNumber(const std::string& day) {
  int y = 0;
  unsigned m = 0, d = 0;
  // All three numbers are needed.
  if (std::sscanf(day.c_str(), "%d-%u-%u", &y, &m, &d) != 3) return 0;
  using namespace std::chrono;
  const year_month_day date{year(y), month(m), std::chrono::day(d)};
  // ok() turns away dates that do not exist, such as 2023-02-30. 1970-01-02 gives 1.
  return date.ok() ? sys_days(date).time_since_epoch().count() : 0;
}

}  // namespace

// The table is built on the first call and lives until the program ends, so pointers from
// FindStandardMission stay valid.
const std::vector<SampleMission>& StandardMissions() {
  // From the first days (a weather area, a first daily mission, a change of clothes) to the
  // goals of a month and more.
  static const std::vector<SampleMission> missions = {
      {101, 15, 10, 0, false, kCoin, 100, "お風呂の習慣"},
      {102, 15, 50, 0, false, kCoin, 500, "お風呂名人"},
      {103, 23, 5, 0, false, kExp, 50, "早寝のすすめ"},
      {104, 24, 3, 0, false, kCoin, 150, "おしゃれさん"},
      {105, 1, 3, 0, false, kIntimacyAll, 30, "思い出づくり"},
      {106, 5, 1, 0, false, kCoin, 50, "お天気チェッカー"},
      {107, 9, 7, 0, false, kCoin, 100, "まいにちおかえり"},
      {108, 15, 15, 0, true, kCoin, 300, "今月のお風呂チャレンジ"},
      {109, 6, 1, 0, false, kExp, 20, "はじめてのデイリー"},
      {110, 7, 10, 0, false, kCoin, 150, "デイリーの達人"},
      {111, 4, 1, 0, false, kExp, 20, "おきがえ"},
      {112, 26, 300, 0, false, kExp, 100, "湯ぶねで5時間"},
      {113, 19, 7, 0, false, kCoin, 70, "占い好き"},
      {114, 18, 3, 0, false, kExp, 30, "早起きの準備"},
      {115, 17, 5, 0, false, kCoin, 50, "歩数計をのぞこう"},
      {116, 25, 50000, 0, false, kCoin, 200, "5万歩のおさんぽ"},
      {117, 9, 30, 0, false, kCoin, 300, "ひと月のおつきあい"},
      {118, 10, 5, 0, false, kCoin, 100, "レベル5"},
  };
  return missions;
}

// With seven entries, six rotate. Day number 1 gives turn 1 and the entries 0, 2 and 3; day number
// 5 gives turn 5 and the entries 0, 6 and 1, the last one wrapping round. A day's third mission is
// the next day's second, and the cycle repeats after six days.
std::vector<SampleMission> DailyMissionsOn(const std::string& missionDay) {
  const std::vector<SampleMission>& pool = DailyPool();
  const std::size_t others = pool.size() - 1;
  const auto turn = static_cast<std::size_t>(DayNumber(missionDay) % static_cast<std::int64_t>(others));
  return {pool[0], pool[1 + turn], pool[1 + (turn + 1) % others]};
}

const SampleMission* FindStandardMission(int id) {
  for (const SampleMission& m : StandardMissions())
    if (m.id == id) return &m;
  return nullptr;
}

// A mission of the pool that is not offered on that day gives null, just like an unknown id.
const SampleMission* FindDailyMission(int id, const std::string& missionDay) {
  for (const SampleMission& m : DailyPool())
    if (m.id == id) {
      // The offered list is a temporary copy, so the pointer returned is to the pool's entry and
      // not to the offered one.
      for (const SampleMission& offered : DailyMissionsOn(missionDay))
        if (offered.id == id) return &m;
      return nullptr;
    }
  return nullptr;
}

// The same kind number means different things for daily and standard missions: 1 is
// divination_up_date for a daily one and has no key for a standard one. The kind is the index into
// the table, so the empty entries must stay as placeholders. An empty result means no key, either
// from such an entry or from a kind out of range. get_coin is the counter GrantReward adds to.
std::string_view RecordKeyOf(bool daily, int kind) {
  static constexpr std::string_view kDates[] = {"", "divination_up_date", "weather_check_date", "bathing_report_up_date",
                                                "sleep_tap_up_date", "pedometer_up_date", "alerm_set_date"};
  static constexpr std::string_view kCounters[] = {
      "", "", "", "takeover", "changeing_cloth_flag", "", "daily_mission_clear", "daily_mission_clear",
      "standard_mission_clear", "login_days", "", "", "get_coin", "use_coin", "use_coin", "bath_report",
      "listen_trivia", "check_pedometer", "alerm_set_flag", "divination", "todo", "review", "profile",
      "sleep_support", "costume", "steps", "bath_time"};
  if (daily) return kind >= 1 && kind <= 6 ? kDates[kind] : std::string_view();
  return kind >= 1 && kind <= 26 ? kCounters[kind] : std::string_view();
}

// Moving the time back four hours lets the early morning count to the day before: 03:30 on 2 May
// becomes 23:30 on 1 May. The first ten characters are the date.
std::string MissionDayOf(std::int64_t unixSeconds) {
  return FormatServerTime(unixSeconds - kDayStartSeconds).substr(0, 10);
}

// The last second of the month, as text. Unlike MissionDayOf there is no four-hour shift, so the
// month turns at midnight.
std::string MonthEndOf(std::int64_t unixSeconds) {
  using namespace std::chrono;
  // Adding nine hours makes the UTC calendar types yield the date at UTC+9: 15:00 UTC on
  // 2024-01-31 is already 1 February there, and the result is 2024-02-29 23:59:59.
  const sys_seconds at{seconds(unixSeconds + 9 * 3600)};
  const year_month_day date{floor<days>(at)};
  const year_month_day_last last{date.year() / date.month() / std::chrono::last};
  return fmt::format("{:04}-{:02}-{:02} 23:59:59", static_cast<int>(last.year()), static_cast<unsigned>(last.month()),
                     static_cast<unsigned>(last.day()));
}

}  // namespace nk::localserver
