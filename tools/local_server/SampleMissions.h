// The server's own sample missions: long-running standard missions and the daily missions
// of each mission day (which starts at 04:00 Japan time), with their rewards. Their ids are
// the rows of the app's mission tables (content/master StandardMission.csv, DailyMission.csv).
#pragma once

#include <cstdint>
#include <string>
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
};

const std::vector<SampleMission>& StandardMissions();
// The daily missions offered on a mission day ("yyyy-MM-dd"): the bath mission every day
// and two of the others, in turn.
std::vector<SampleMission> DailyMissionsOn(const std::string& missionDay);

// The mission day of a moment: the date of the latest 04:00 at or before it, Japan time.
std::string MissionDayOf(std::int64_t unixSeconds);
// "yyyy-MM-dd 23:59:59" of the last day of the moment's month, Japan time.
std::string MonthEndOf(std::int64_t unixSeconds);

}  // namespace nk::localserver
