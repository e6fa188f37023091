// The daily missions' texts.
#pragma once

#include "foundation/master/MissionTextTable.h"

namespace nk {

using TableMasterDailyMissionData = MissionTextData;

class TableMasterDailyMission : public MissionTextTable {};

}  // namespace nk
