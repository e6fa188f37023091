// The user-level ladder's component.
#pragma once

#include "foundation/master/DataTable.h"
#include "foundation/master/LevelLadder.h"

namespace nk {

class UserExpTableComponent : public DataTable<UserExpTable> {
 public:
  // next of the level's row; 0 before the table is parsed and, silently, for a level
  // without a row.
  int GetUserNextExp(int level) {
    return Answer(0, [level](UserExpTable& t) { return t.ContainsKey(level) ? t.GetNextExp(level) : 0; });
  }
};

}  // namespace nk
