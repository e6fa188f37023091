// A level ladder: one row per level whose `next` is the running total (of experience, or of
// one character's intimacy) at which that level ends and the next begins. The user-level
// and the intimacy tables are ladders.
#pragma once

#include <string>
#include <vector>

#include "foundation/master/CSVParser.h"

namespace nk {

struct LevelLadderData {
  int level = 0;
  int next = 0;
};

class LevelLadder {
 public:
  std::vector<LevelLadderData> table;

  bool ContainsKey(int level) const;
  // Cells: level, next.
  void Add(CSVParser::Cells cells);
  void Clear() { table.clear(); }

 protected:
  explicit LevelLadder(const char* name) : name_(name) {}
  // next of the first row with the level; MasterDataError when none has it.
  int NextOf(int level) const;

 private:
  const char* name_;
};

}  // namespace nk
