// The server's own sample missions: long-running standard missions and the daily missions
// of each mission day (which starts at 04:00 Japan time), with their rewards. Their ids are
// the rows of the app's mission tables (content/master StandardMission.csv, DailyMission.csv).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace nk::localserver {

struct SampleMission {
  int id = 0;
  int missionType = 0;
  int missionValue = 0;
  int targetCharacter = 0;
  // Standard missions with a deadline: it is the end of the current month.
  bool monthly = false;
  // The reward: a present type (2 experience, 4 intimacy of every character, 5 coins) and
  // its amount.
  int rewardType = 0;
  int rewardValue = 0;
  // The title, as the mission history lists it (the app's mission tables hold the same).
  const char* name = "";
};

const std::vector<SampleMission>& StandardMissions();
// The daily missions offered on a mission day ("yyyy-MM-dd"): the bath mission every day
// and two of the others, in turn.
std::vector<SampleMission> DailyMissionsOn(const std::string& missionDay);
// The standard mission of that id, or the daily one offered on the mission day; null for
// none.
const SampleMission* FindStandardMission(int id);
const SampleMission* FindDailyMission(int id, const std::string& missionDay);

// The mission record's key that a kind of mission reads: the counter of a standard kind,
// the date of a daily kind. Empty for the kinds that read something else (the stories read,
// the weather area, the user level, intimacy) and for a self-reported daily mission.
std::string_view RecordKeyOf(bool daily, int kind);

// The mission day of a moment: the date of the latest 04:00 at or before it, Japan time.
std::string MissionDayOf(std::int64_t unixSeconds);
// "yyyy-MM-dd 23:59:59" of the last day of the moment's month, Japan time.
std::string MonthEndOf(std::int64_t unixSeconds);

}  // namespace nk::localserver
