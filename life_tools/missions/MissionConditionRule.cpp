/*
 * Decides whether a mission's condition holds, and for standard missions refreshes the row's
 * progress on the way. MissionConditionHolds splits the work: daily missions go to DailyHolds,
 * which compares a stored date with the start of the mission day, and the others go to
 * StandardProgress, whose number is then weighed against the target. Both read the mission record
 * through RecordOf and cope with its absence. InstallMissionConditions makes this test the
 * engine's rule.
 */
#include "life_tools/missions/MissionConditionRule.h"

#include <algorithm>
#include <optional>
#include <string>

#include "foundation/master/CharaIntimacyTableComponent.h"
#include "foundation/master/DataTableManager.h"
#include "foundation/persist/RepositoryManager.h"
#include "foundation/status/MissionConditions.h"
#include "foundation/status/UserStatusManager.h"
#include "platform/text/DateTimeFormat.h"

namespace nk {
namespace {

using Constants::DailyMissionType;
using Constants::StandardMissionType;

// Points into the cache repository's own record, so it is fetched anew for each test and not kept;
// null while there is no repository or no record.
const MissionRecord* RecordOf(Engine& engine) {
  RepositoryManager* repositories = RepositoryManager::InScene(engine);
  if (!repositories || !repositories->cacheRepository.missionRecord) return nullptr;
  return &*repositories->cacheRepository.missionRecord;
}

DateTime NowOf(Engine& engine) {
  const UserInformationRepository* user = RepositoryManager::UserOf(engine);
  if (!user) return DateTime::MinValue();
  return user->serverNowTime(engine.clock());
}

const std::string* DateOfKind(const MissionRecord& record, int kind) {
  switch (static_cast<DailyMissionType>(kind)) {
    case DailyMissionType::CheckDivination: return &record.divination_up_date;
    case DailyMissionType::CheckWeather: return &record.weather_check_date;
    case DailyMissionType::BathReport: return &record.bathing_report_up_date;
    case DailyMissionType::SleepReport: return &record.sleep_tap_up_date;
    case DailyMissionType::CheckPedometer: return &record.pedometer_up_date;
    case DailyMissionType::SetAlarm: return &record.alerm_set_date;
    case DailyMissionType::SelfReport: return nullptr;
  }
  return nullptr;
}

bool DailyHolds(Engine& engine, const MenuProposalScrollData& mission) {
  if (mission.missionType == static_cast<int>(DailyMissionType::SelfReport)) return true;
  // Past this check the kind is 1 to 6, for which DateOfKind never gives null, so its result can
  // be dereferenced below.
  if (mission.missionType < 1 || mission.missionType > 6) return false;
  const MissionRecord* record = RecordOf(engine);
  if (!record) return false;
  // A date that is missing or no date never counts.
  const std::optional<DateTime> done = ParseDateTime(*DateOfKind(*record, mission.missionType));
  // At 02:00 on the 10th the mission day began at 04:00 on the 9th, so a date of 03:00 on the 9th
  // fails and 05:00 on the 9th holds.
  return done && *done >= MissionDayStart(NowOf(engine));
}

int IntimacyLevel(Engine& engine, int intimacy) {
  DataTableManager* tables = DataTableManager::InScene(engine);
  const CharaIntimacyTable* table = tables ? tables->IntimacyTable().Get() : nullptr;
  // Without the table every threshold reads 0, which no amount stays below.
  return table ? table->LevelOf(intimacy) : 999;
}

// The progress of a standard kind, or none for a kind outside the table. Sets the target to
// 1 first for the kinds that are done or not.
std::optional<int> StandardProgress(Engine& engine, MenuProposalScrollData& mission) {
  // Stands in for a missing record, so that the kinds fed by the user status still give their real
  // progress.
  static const MissionRecord kEmpty;
  const MissionRecord* found = RecordOf(engine);
  const MissionRecord& r = found ? *found : kEmpty;
  UserStatusManager& status = UserStatusManager::Of(engine);
  const auto flag = [&mission](int progress) {
    mission.missionValue = 1;
    return progress;
  };
  switch (static_cast<StandardMissionType>(mission.missionType)) {
    case StandardMissionType::ReadScenarioCount: return static_cast<int>(r.read_scenario.size());
    case StandardMissionType::ReadScenarioId:
      return flag(std::ranges::find(r.read_scenario, 1) != r.read_scenario.end() ? 1 : 0);
    case StandardMissionType::DataTakeOver: return r.takeover;
    case StandardMissionType::EditCostume: return flag(r.changeing_cloth_flag);
    case StandardMissionType::SetWeatherCity: return flag(status.weather_city_id != 0 ? 1 : 0);
    // The whole count is passed as progress: 5 clears read 5 against a target of 1, which still
    // holds because the test asks for at least the target.
    case StandardMissionType::ClearDailyMission: return flag(r.daily_mission_clear);
    case StandardMissionType::ClearDailyMissionCount: return r.daily_mission_clear;
    case StandardMissionType::ClearStandardMissionCount: return r.standard_mission_clear;
    case StandardMissionType::LoginDays: return r.login_days;
    case StandardMissionType::UserLevel: return status.lv;
    case StandardMissionType::CharacterIntimacy: {
      // Characters count from 1: character 1 reads entry 0, and a number outside the list, 0
      // included, gives progress 0.
      const int index = mission.targetCharacter - 1;
      if (index < 0 || index >= static_cast<int>(status.intimacy.size())) return 0;
      return IntimacyLevel(engine, status.intimacy[static_cast<std::size_t>(index)]);
    }
    case StandardMissionType::GetCoin: return r.get_coin;
    case StandardMissionType::UseCoin: return r.use_coin;
    case StandardMissionType::BuyCostume: return flag(r.use_coin);
    case StandardMissionType::ReportBathCount: return r.bath_report;
    case StandardMissionType::ListenTrivia: return r.listen_trivia;
    case StandardMissionType::CheckPedometer: return r.check_pedometer;
    case StandardMissionType::SetAlarm: return r.alerm_set_flag;
    case StandardMissionType::CheckDivination: return r.divination;
    case StandardMissionType::SetTodoCount: return r.todo;
    case StandardMissionType::AppReview: return r.review;
    // A negative value counts as 0, so the row never gets negative progress from it.
    case StandardMissionType::EditProfile: return std::max(r.profile, 0);
    case StandardMissionType::UseSleepSupport: return r.sleep_support;
    case StandardMissionType::GetCostume: return r.costume;
    case StandardMissionType::StepCount: return r.steps;
    // Whole division drops the remainder: 119 gives 1 and 120 gives 2.
    case StandardMissionType::BathTime: return r.bath_time / 60;
  }
  return std::nullopt;
}

}  // namespace

DateTime MissionDayStart(DateTime now) {
  const DateTime today = now.Date().AddHours(4);
  return now.Hour() >= 4 ? today : today.AddDays(-1);
}

bool MissionConditionHolds(Engine& engine, MenuProposalScrollData& mission) {
  if (mission.missionCategory == Constants::MissionCategory::Daily) return DailyHolds(engine, mission);
  // For a kind StandardProgress does not know, the row keeps the progress it came with. The call
  // has to come before the comparison, since it may also set the target to 1.
  if (const std::optional<int> progress = StandardProgress(engine, mission)) mission.progress = *progress;
  return mission.progress >= mission.missionValue;
}

void InstallMissionConditions(Engine& engine) {
  // The rule holds the engine by reference, so it must not be called after the engine is gone.
  MissionConditions::Of(engine).SetRule(
      [&engine](MenuProposalScrollData& mission) { return MissionConditionHolds(engine, mission); });
}

}  // namespace nk
