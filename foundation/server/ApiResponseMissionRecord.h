// The reply of get_mission_record.php: the user's mission record.
#pragma once

#include "foundation/records/MissionRecord.h"
#include "foundation/server/ApiResponseBase.h"

namespace nk {

struct ApiResponseMissionRecord : ApiResponseBase {
  using Record = MissionRecord;
  using IntimacyData = MissionRecord::IntimacyData;

  Record record;

  NK_FIELDS(code, record)
};

}  // namespace nk
