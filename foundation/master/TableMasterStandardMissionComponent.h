// The standard missions' table component.
#pragma once

#include "foundation/master/MissionTextTableComponent.h"
#include "foundation/master/TableMasterStandardMission.h"

namespace nk {

class TableMasterStandardMissionComponent : public MissionTextTableComponent<TableMasterStandardMission> {};

}  // namespace nk
