// The voice master's component.
#pragma once

#include <string>

#include "foundation/master/DataTable.h"
#include "foundation/master/VoiceMaster.h"

namespace nk {

class VoiceMasterComponent : public DataTable<VoiceMaster> {
 public:
  // Empty before the table is parsed; MasterDataError for an id the parsed table lacks.
  std::string GetFileName(int id) {
    return Answer<std::string>({}, [id](VoiceMaster& t) { return t.GetFileName(id); });
  }
};

}  // namespace nk
