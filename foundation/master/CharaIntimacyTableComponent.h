// The intimacy ladder's component.
#pragma once

#include "foundation/master/DataTable.h"
#include "foundation/master/LevelLadder.h"
#include "platform/core/Log.h"

namespace nk {

class CharaIntimacyTableComponent : public DataTable<CharaIntimacyTable> {
 public:
  // next of the level's row; 0 before the table is parsed; 0 and the warning
  // "TableText key not found : <level>" for a level without a row.
  int GetUserNextIntimacy(int level) {
    return Answer(0, [level](CharaIntimacyTable& t) {
      if (t.ContainsKey(level)) return t.GetNextIntimacy(level);
      Log::Warning("TableText key not found : {}", level);
      return 0;
    });
  }
};

}  // namespace nk
