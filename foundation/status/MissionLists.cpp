/*
 * Requests one mission list, waits for the table with its texts, and only then builds the rows
 * that replace the list in the user status. The status is first touched after a usable reply, so
 * an early exit keeps the old rows. The daily and standard paths split after the reply.
 */
#include "foundation/status/MissionLists.h"

#include "foundation/master/DataTableManager.h"
#include "foundation/master/MasterDataError.h"
#include "foundation/master/TableMasterDailyMissionComponent.h"
#include "foundation/master/TableMasterStandardMissionComponent.h"
#include "foundation/server/HttpAccess.h"
#include "foundation/server/constants/Http.h"
#include "foundation/status/MissionRows.h"
#include "foundation/status/UserStatusManager.h"
#include "platform/core/Log.h"

namespace nk {
namespace {

template <class Table>
Task<void> AwaitTable(Table& table, const char* name) {
  // The error ends here, so the caller still builds its rows; the row builders accept a null
  // table.
  try {
    co_await table.GetCoroutine([](auto&) {});
  } catch (const MasterDataError& e) {
    Log::Error("Missions: the {} is missing, the rows go without names: {}", name, e.what());
  }
}

}  // namespace

Task<bool> FetchMissionList(Engine& engine, MissionList list) {
  HttpAccess* http = HttpAccess::InScene(engine);
  DataTableManager* tables = DataTableManager::InScene(engine);
  if (!http || !tables) co_return false;
  const Constants::Http& api = Constants::Http::Of(engine);
  const bool standard = list == MissionList::Standard;
  const ServerReply<nlohmann::json> reply =
      co_await http->Call(standard ? api.API_GET_STANDARD_MISSION : api.API_GET_DAILY_MISSION, http->TokenBody());
  if (!reply) co_return false;
  UserStatusManager& status = UserStatusManager::Of(engine);
  if (!standard) {
    co_await AwaitTable(tables->DailyMission(), "daily-mission table");
    status.dailyMissionData = DailyMissionRows(*reply, tables->DailyMission().Get());
    co_return true;
  }
  co_await AwaitTable(tables->StandardMission(), "standard-mission table");
  status.totalMissionData = StandardMissionRows(*reply, tables->StandardMission().Get());
  // The test is run for its effect on the row and its answer is dropped. Rows whose clearFlag is
  // not 0 stay as they were read.
  for (const auto& row : status.totalMissionData)
    if (row->clearFlag == 0) row->isConditionsClear(engine);
  co_return true;
}

}  // namespace nk
