/*
 * Works out the stamps of the mission history from the values passed in, the current time
 * included.
 */
#include "life_tools/missions/MissionStamps.h"

namespace nk {

int ClearedOn(const std::vector<MonthMissionData>& missions, DateTime day) {
  int count = 0;
  for (const MonthMissionData& m : missions) count += m.clear_flg && m.clear_date && *m.clear_date == day.Date() ? 1 : 0;
  return count;
}

int DayStamp(int cleared, DateTime day, DateTime now) { return day.Date().AddHours(4) < now ? cleared : 0; }

int MonthStampPicture(DateTime firstOfMonth, int days, int clearedDays, DateTime now) {
  if (days <= 0) return -1;
  // Of 30 days, 6 cleared give 0.2 and picture 0, 7 give about 0.23 and picture 1, and 16 give
  // picture 2.
  const float ratio = static_cast<float>(clearedDays) / static_cast<float>(days);
  if (ratio == 0.0f) return -1;
  const DateTime thisMonth(now.Year(), now.Month(), 1, 0, 0, 0);
  if (firstOfMonth > thisMonth) return -1;
  if (ratio <= 0.2f) return 0;
  if (ratio <= 0.5f) return 1;
  return 2;
}

}  // namespace nk
