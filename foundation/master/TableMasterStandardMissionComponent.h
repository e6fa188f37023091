// The standard missions' table component: the base CSV Parse; readers use Get.
#pragma once

#include "foundation/master/DataTable.h"
#include "foundation/master/TableMasterStandardMission.h"

namespace nk {

class TableMasterStandardMissionComponent : public DataTable<TableMasterStandardMission> {};

}  // namespace nk
