// The mission rows of the two mission replies, by the one rule every screen that lists
// missions uses: each mission of the reply in its order, its texts from the mission table
// (none while the table lacks the id) and its reward from the first reward row whose
// mission id has the same text. Values are read through their text form; a value that
// cannot be read leaves its field at 0 (logged), and a mission without a readable id is left
// out (logged), so a malformed reply never stops the screen.
#pragma once

#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/master/MissionTextTable.h"
#include "foundation/status/MenuProposalScrollData.h"

namespace nk {

using MissionRowList = std::vector<std::shared_ptr<MenuProposalScrollData>>;

// get_standard_mission.php: "standardMissionList" and "standardMissionItemList". A null
// "clear_flg" is 0; "mission_end_date" is read only when "mission_term_flg" is 1.
MissionRowList StandardMissionRows(const nlohmann::json& reply, const MissionTextTable* texts);
// get_daily_mission.php: "dailyMissionList" and "dailyMissionItemList". The deadline is
// 04:00 of the day after "clear_date".
MissionRowList DailyMissionRows(const nlohmann::json& reply, const MissionTextTable* texts);

}  // namespace nk
