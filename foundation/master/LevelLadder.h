// A level ladder: one row per level whose `next` is the running total (of experience, or of
// one character's intimacy) at which that level ends and the next begins; the start of
// level L is next of row L-1. The user-level table and the intimacy table (the same for
// every character) are the two ladders.
#pragma once

#include <vector>

#include "foundation/master/CSVParser.h"
#include "foundation/master/TableRows.h"

namespace nk {

struct LevelLadderData {
  int level = 0;
  int next = 0;

  NK_FIELDS(level, next)
};

class LevelLadder {
 public:
  std::vector<LevelLadderData> table;

  bool ContainsKey(int level) const { return FindRow(table, &LevelLadderData::level, level) != nullptr; }
  // The first level from 1 to last whose row's next exceeds total, or last + 1 when none
  // does; a level without a row counts as next 0, which no total falls below. One pass.
  int FirstLevelAbove(long long total, int last) const {
    std::vector<int> next(static_cast<std::size_t>(last < 0 ? 1 : last + 1), 0);
    std::vector<bool> seen(next.size(), false);
    for (const LevelLadderData& row : table) {
      if (row.level < 1 || row.level > last || seen[static_cast<std::size_t>(row.level)]) continue;
      seen[static_cast<std::size_t>(row.level)] = true;
      next[static_cast<std::size_t>(row.level)] = row.next;
    }
    for (int level = 1; level <= last; ++level)
      if (next[static_cast<std::size_t>(level)] > total) return level;
    return last + 1;
  }
  void Add(CSVParser::Cells cells) { AddRow(table, cells); }
  void Clear() { table.clear(); }

 protected:
  explicit LevelLadder(const char* name) : name_(name) {}
  // next of the first row with the level; MasterDataError when none has it.
  int NextOf(int level) const { return NeedRow(table, &LevelLadderData::level, level, name_, "level").next; }

 private:
  const char* name_;
};

class UserExpTable : public LevelLadder {
 public:
  using UserExpTableData = LevelLadderData;

  UserExpTable() : LevelLadder("UserExpTable") {}
  int GetNextExp(int level) const { return NextOf(level); }
};

class CharaIntimacyTable : public LevelLadder {
 public:
  using CharaIntimacyTableData = LevelLadderData;

  CharaIntimacyTable() : LevelLadder("CharaIntimacyTable") {}
  int GetNextIntimacy(int level) const { return NextOf(level); }
  // The intimacy level, 1 to 999, of an intimacy amount: the first level of 1 to 998 whose
  // next is above it; 999 beyond them all. A level without a row never ends the search.
  int LevelOf(int intimacy) const {
    int level = 999;
    for (const LevelLadderData& row : table)
      if (row.level >= 1 && row.level < level && row.next > intimacy) level = row.level;
    return level;
  }
};

}  // namespace nk
