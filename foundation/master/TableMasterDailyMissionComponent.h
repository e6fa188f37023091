// The daily missions' table component: the base CSV Parse; readers use Get.
#pragma once

#include "foundation/master/DataTable.h"
#include "foundation/master/TableMasterDailyMission.h"

namespace nk {

class TableMasterDailyMissionComponent : public DataTable<TableMasterDailyMission> {};

}  // namespace nk
