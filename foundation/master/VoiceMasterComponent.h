// The voice master's component.
#pragma once

#include <memory>
#include <string>

#include "foundation/master/DataTable.h"
#include "foundation/master/VoiceMaster.h"

namespace nk {

class VoiceMasterComponent : public DataTable<VoiceMaster> {
 public:
  std::unique_ptr<VoiceMaster> Parse(std::string_view text) override;
  // Empty before the table is parsed; MasterDataError for an id the parsed table lacks.
  std::string GetFileName(int id);
};

}  // namespace nk
