// The intimacy levels of the shop and of the character selector, over one lookup of the
// intimacy ladder: the points at which each level ends (`next` of its row), read once per
// table. The two screens count differently and both keep their way:
// - the shop: the first level from 1 to 998 whose end is above the points; 999 past them all;
// - the selector: the highest level L from 1 to 999 whose start (the end of L - 1) the points
//   have reached. A level whose start the table lacks is not reached, so a table cut short
//   cannot lift every character to the top level.
#pragma once

#include <optional>
#include <vector>

#include "foundation/master/LevelLadder.h"

namespace nk {

class IntimacyLevels {
 public:
  static constexpr int kMaxLevel = 999;

  // A table not loaded reads as one without rows.
  explicit IntimacyLevels(const CharaIntimacyTable* table);

  // The end of a level (the start of the next); none for a level the table lacks.
  std::optional<int> NextOf(int level) const;

  int ShopLevel(int intimacy) const;
  // previous: what a character keeps when it reaches no level at all.
  int SelectorLevel(int intimacy, int previous) const;

 private:
  // Index: the level, 0 to kMaxLevel.
  std::vector<std::optional<int>> next_;
};

}  // namespace nk
