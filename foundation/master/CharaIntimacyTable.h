// The intimacy ladder, the same for every character: the intimacy total at which each
// intimacy level ends (next of row L; the start of level L is next of row L-1).
#pragma once

#include "foundation/master/LevelLadder.h"

namespace nk {

class CharaIntimacyTable : public LevelLadder {
 public:
  using CharaIntimacyTableData = LevelLadderData;

  CharaIntimacyTable() : LevelLadder("CharaIntimacyTable") {}
  // MasterDataError for a level without a row.
  int GetNextIntimacy(int level) const { return NextOf(level); }
};

}  // namespace nk
