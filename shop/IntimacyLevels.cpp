#include "shop/IntimacyLevels.h"

namespace nk {

IntimacyLevels::IntimacyLevels(const CharaIntimacyTable* table) : next_(kMaxLevel + 1) {
  if (!table) return;
  // The first row of a level counts, as the table's own lookups read it.
  for (const LevelLadderData& row : table->table)
    if (row.level >= 0 && row.level <= kMaxLevel && !next_[static_cast<std::size_t>(row.level)])
      next_[static_cast<std::size_t>(row.level)] = row.next;
}

std::optional<int> IntimacyLevels::NextOf(int level) const {
  if (level < 0 || level > kMaxLevel) return std::nullopt;
  return next_[static_cast<std::size_t>(level)];
}

int IntimacyLevels::ShopLevel(int intimacy) const {
  for (int level = 1; level < kMaxLevel; ++level)
    if (const std::optional<int> next = NextOf(level); next && intimacy < *next) return level;
  return kMaxLevel;
}

int IntimacyLevels::SelectorLevel(int intimacy, int previous) const {
  int level = previous;
  for (int l = 1; l <= kMaxLevel; ++l) {
    // Level 1 starts at no points, whether or not the table has a row 0.
    const std::optional<int> start = l == 1 ? NextOf(0).value_or(0) : NextOf(l - 1);
    if (start && intimacy >= *start) level = l;
  }
  return level;
}

}  // namespace nk
