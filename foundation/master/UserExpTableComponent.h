// The user-level ladder's component.
#pragma once

#include <memory>

#include "foundation/master/DataTable.h"
#include "foundation/master/UserExpTable.h"

namespace nk {

class UserExpTableComponent : public DataTable<UserExpTable> {
 public:
  std::unique_ptr<UserExpTable> Parse(std::string_view text) override;

  // next of the level's row; 0 before the table is parsed and, silently, for a level
  // without a row.
  int GetUserNextExp(int level);
};

}  // namespace nk
