// The favourite character's intimacy level on the profile card, from its intimacy points
// and the intimacy table: the first level of 1 to 998 whose points for the next level it
// has not reached, 999 beyond them all. A favourite outside 1 to 5 (0 before one is
// chosen) has no points: level 1, and no icon; so has any character before the table is
// loaded.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace nk {

class CharaIntimacyTable;

class ProfileIntimacy {
 public:
  static constexpr int kCharacters = 5;
  static constexpr int kMaxLevel = 999;
  static constexpr const char* kIconPrefix = "UIIconChar";

  static bool IsCharacter(int characterId) { return characterId >= 1 && characterId <= kCharacters; }
  // The level of the character's points (intimacy holds them at index id - 1); table may
  // be null.
  static int Level(const CharaIntimacyTable* table, const std::vector<int>& intimacy, int characterId);
  // "親密度Lv\n" and the level.
  static std::string LevelText(int level);
  // The catalog address of the character's icon ("UIIconChar" + id - 1); none outside 1 to 5.
  static std::optional<std::string> IconAddress(int characterId);
};

}  // namespace nk
