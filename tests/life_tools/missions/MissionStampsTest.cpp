/*
 * Checks the stamps of the mission calendar: the count of missions cleared on a day, the number
 * shown for that day once it has begun, and the picture that grades a month. ClearedOn's count is
 * what DayStamp is given, and both DayStamp and MonthStampPicture take the present time as an
 * argument.
 */
#include "life_tools/missions/MissionStamps.h"

#include <gtest/gtest.h>

#include <vector>

namespace nk {
namespace {

TEST(MissionStamps, ADayCountsItsClearedMissionsOnceItsPeriodBegan) {
  const DateTime fifth(2026, 3, 5, 0, 0, 0);
  const std::vector<MonthMissionData> missions = {
      {"お風呂に入ろう", true, fifth},
      {"今日の占い", true, fifth},
      {"空もようチェック", false, fifth},
      {"おやすみタップ", true, DateTime(2026, 3, 5, 12, 0, 0)},  // a time of day matches no day
      {"歩数をたしかめよう", true, std::nullopt},
      {"アラームをセット", true, DateTime(2026, 3, 6, 0, 0, 0)},
  };
  // The first two rows alone count: the others are not cleared, have a time of day, have no date
  // or belong to the sixth.
  EXPECT_EQ(ClearedOn(missions, fifth), 2);
  EXPECT_EQ(ClearedOn(missions, DateTime(2026, 3, 7, 0, 0, 0)), 0);
  EXPECT_EQ(DayStamp(2, fifth, DateTime(2026, 3, 5, 3, 59, 0)), 0) << "today before 04:00";
  EXPECT_EQ(DayStamp(2, fifth, DateTime(2026, 3, 5, 4, 0, 1)), 2);
  EXPECT_EQ(DayStamp(2, fifth, DateTime(2026, 3, 4, 23, 0, 0)), 0) << "tomorrow";
}

TEST(MissionStamps, TheMonthGradesItsShareOfDaysInSinglePrecision) {
  const DateTime now(2026, 4, 20, 12, 0, 0);
  struct Case {
    int cleared;
    int picture;
  };
  // The picture changes between 6 and 7 of 30 days (0.2 and 0.23) and between 15 and 16 (0.5 and
  // 0.53); no cleared day gives -1, no picture.
  const Case cases[] = {{0, -1}, {1, 0}, {6, 0}, {7, 1}, {15, 1}, {16, 2}, {30, 2}};
  for (const Case& c : cases)
    EXPECT_EQ(MonthStampPicture(DateTime(2026, 4, 1, 0, 0, 0), 30, c.cleared, now), c.picture) << c.cleared << "/30";
  EXPECT_EQ(MonthStampPicture(DateTime(2026, 5, 1, 0, 0, 0), 31, 20, now), -1) << "a month to come";
  EXPECT_EQ(MonthStampPicture(DateTime(2025, 12, 1, 0, 0, 0), 31, 31, now), 2) << "a month of last year";
}

}  // namespace
}  // namespace nk
