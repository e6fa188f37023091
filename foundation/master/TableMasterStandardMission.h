// The standard missions' texts.
#pragma once

#include "foundation/master/MissionTextTable.h"

namespace nk {

using TableMasterStandardMissionData = MissionTextData;

class TableMasterStandardMission : public MissionTextTable {};

}  // namespace nk
