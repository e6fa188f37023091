// What the memory menu asks of the five-character selector (the shop's, which sits above
// the scenario engine): the character chosen in it, each character's intimacy level, its
// dialog, its new-story badges, and making the chosen character the companion.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Task.h"

namespace nk {

class StorySelectorPort : public Component {
 public:
  virtual int SelectCharaID() const = 0;
  // The selector in the memory menu's state, chosen := the companion, levels recomputed.
  virtual void EnterMemory() = 0;
  virtual void GetCharaIntimacyLevel() = 0;
  // The level of the character at 0-based index (a negative index reads as 0).
  virtual int GetSelectCharacterIntimacyLevel(int index) const = 0;
  // Opens the selector's dialog under the title of the text key.
  virtual void OpenSelectDialog(const std::string& header) = 0;
  // The chosen character is not the companion.
  virtual bool OnClickHomeBack() const = 0;
  // Posts the chosen character as the companion and reads the user status again.
  virtual Task<void> MakeChosenTheCompanion() = 0;
  virtual void ShowScenarioBadge(int characterId, bool shown) = 0;
};

}  // namespace nk
