// Fetches a mission list afresh into the user status, as every screen that lists missions
// does: get_standard_mission.php or get_daily_mission.php, then the list's mission table
// (its names and bodies), then the rows by the one row rule (MissionRows.h), which replace
// the list. The unclaimed standard rows have their condition tested once, so that their
// progress is filled.
#pragma once

#include "platform/core/Task.h"

namespace nk {

class Engine;

enum class MissionList { Standard, Daily };

// Ends with whether the list was filled: false without a server client or master tables,
// and when the request ended without its reply (the list stays as it was). A missing
// mission table leaves the rows without names (logged).
Task<bool> FetchMissionList(Engine& engine, MissionList list);

}  // namespace nk
