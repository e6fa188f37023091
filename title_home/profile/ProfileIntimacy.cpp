#include "title_home/profile/ProfileIntimacy.h"

#include <fmt/format.h>

#include "foundation/master/LevelLadder.h"

namespace nk {

int ProfileIntimacy::Level(const CharaIntimacyTable* table, const std::vector<int>& intimacy, int characterId) {
  const std::size_t at = static_cast<std::size_t>(characterId - 1);
  // Before the table is at hand no threshold is known: level 1, never the top.
  if (!IsCharacter(characterId) || at >= intimacy.size() || !table) return 1;
  return table->FirstLevelAbove(intimacy[at], kMaxLevel - 1);
}

std::string ProfileIntimacy::LevelText(int level) { return fmt::format("親密度Lv\n{}", level); }

std::optional<std::string> ProfileIntimacy::IconAddress(int characterId) {
  if (!IsCharacter(characterId)) return std::nullopt;
  return fmt::format("{}{}", kIconPrefix, characterId - 1);
}

}  // namespace nk
