// The missions' condition test, installed into the engine's MissionConditions: a daily
// mission is done when the mission record's date of its kind lies in the current mission
// day (from 04:00 of the server clock; before 04:00, from 04:00 of the day before), a
// standard one when the progress its kind takes from the record, the user status or the
// intimacy table reaches its target. Without a mission record nothing of the record counts.
#pragma once

#include "foundation/status/MenuProposalScrollData.h"
#include "platform/text/DateTime.h"

namespace nk {

class Engine;

namespace Constants {
enum class DailyMissionType {
  CheckDivination = 1, CheckWeather = 2, BathReport = 3, SleepReport = 4, CheckPedometer = 5, SetAlarm = 6,
  SelfReport = 7
};
enum class StandardMissionType {
  ReadScenarioCount = 1, ReadScenarioId = 2, DataTakeOver = 3, EditCostume = 4, SetWeatherCity = 5,
  ClearDailyMission = 6, ClearDailyMissionCount = 7, ClearStandardMissionCount = 8, LoginDays = 9, UserLevel = 10,
  CharacterIntimacy = 11, GetCoin = 12, UseCoin = 13, BuyCostume = 14, ReportBathCount = 15, ListenTrivia = 16,
  CheckPedometer = 17, SetAlarm = 18, CheckDivination = 19, SetTodoCount = 20, AppReview = 21, EditProfile = 22,
  UseSleepSupport = 23, GetCostume = 24, StepCount = 25, BathTime = 26
};
}  // namespace Constants

// The start of the mission day that holds now.
DateTime MissionDayStart(DateTime now);

// Whether the mission's condition holds now; a standard row's progress (and its target, for
// the kinds that are done or not) is brought up to date.
bool MissionConditionHolds(Engine& engine, MenuProposalScrollData& mission);

// Installs MissionConditionHolds as the engine's mission condition test.
void InstallMissionConditions(Engine& engine);

}  // namespace nk
