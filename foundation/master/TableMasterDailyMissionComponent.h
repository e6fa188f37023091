// The daily missions' table component.
#pragma once

#include "foundation/master/MissionTextTableComponent.h"
#include "foundation/master/TableMasterDailyMission.h"

namespace nk {

class TableMasterDailyMissionComponent : public MissionTextTableComponent<TableMasterDailyMission> {};

}  // namespace nk
