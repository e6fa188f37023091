// The intimacy ladder's component.
#pragma once

#include <memory>

#include "foundation/master/CharaIntimacyTable.h"
#include "foundation/master/DataTable.h"

namespace nk {

class CharaIntimacyTableComponent : public DataTable<CharaIntimacyTable> {
 public:
  std::unique_ptr<CharaIntimacyTable> Parse(std::string_view text) override;

  // next of the level's row; 0 before the table is parsed; 0 and the warning
  // "TableText key not found : <level>" for a level without a row.
  int GetUserNextIntimacy(int level);
};

}  // namespace nk
