// The two lists of the companions in the download scene: "FirstCharacterSelect", from which
// the first companion is chosen, and "CharacterSelect", to look at them only. An entry opens
// the companion's page "CharacterInfo" at its index of the profile list, with "ContentFade",
// in choosing mode from the first list and in browsing mode from the other.
#pragma once

#include <string_view>

#include "ui/menu/Menu.h"

namespace nk {

enum class CharacterPageMode { Browse, Choose };

class ADMenuCharacterList : public Menu {
 public:
  // Bound to the list's entries.
  void OnClickCharacter(int index);

 protected:
  explicit ADMenuCharacterList(CharacterPageMode mode) : mode_(mode) {}

 private:
  CharacterPageMode mode_;
};

class ADMenuSelectFirstCharacter final : public ADMenuCharacterList {
 public:
  static constexpr std::string_view kMenuName = "FirstCharacterSelect";
  ADMenuSelectFirstCharacter() : ADMenuCharacterList(CharacterPageMode::Choose) {}
};

class ADMenuCharacterSelect final : public ADMenuCharacterList {
 public:
  static constexpr std::string_view kMenuName = "CharacterSelect";
  ADMenuCharacterSelect() : ADMenuCharacterList(CharacterPageMode::Browse) {}
};

}  // namespace nk
