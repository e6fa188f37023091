// The user-level ladder: the experience total at which each user level ends (next of row
// L; the start of level L is next of row L-1).
#pragma once

#include "foundation/master/LevelLadder.h"

namespace nk {

class UserExpTable : public LevelLadder {
 public:
  using UserExpTableData = LevelLadderData;

  UserExpTable() : LevelLadder("UserExpTable") {}
  // MasterDataError for a level without a row.
  int GetNextExp(int level) const { return NextOf(level); }
};

}  // namespace nk
