// The mission history's stamps. A day's stamp counts the missions cleared on that date
// (a clear date with a time of day other than 00:00 matches no day) and shows only once the
// day's mission period has begun, at 04:00 of that day by the server time. A month's stamp
// grades the share of its days with a cleared mission, computed in single precision: none
// for 0 or for a month after the current one, [0] up to 0.2, [1] up to 0.5, [2] above.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/text/DateTime.h"

namespace nk {

struct MonthMissionData {
  std::string mission_name;
  bool clear_flg = false;
  std::optional<DateTime> clear_date;
};

int ClearedOn(const std::vector<MonthMissionData>& missions, DateTime day);
// The stamp count the day's cell shows: the cleared count, or 0 before 04:00 of that day.
int DayStamp(int cleared, DateTime day, DateTime now);
// The month stamp's picture, or -1 when it is hidden.
int MonthStampPicture(DateTime firstOfMonth, int days, int clearedDays, DateTime now);

}  // namespace nk
