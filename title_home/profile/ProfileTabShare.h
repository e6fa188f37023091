// The profile's share tab: the card with the player's name, the user level, the comment,
// and the favourite character's icon and intimacy level. The favourite is chosen in the
// character selector, whose close hands the choice to Favor_Char_Change; the card follows
// once the server took it. A favourite outside 1 to 5 shows no icon and level 1.
#pragma once

#include "platform/canvas/Image.h"
#include "platform/canvas/Text.h"
#include "platform/core/Ref.h"
#include "platform/core/Task.h"
#include "ui/list/UITabContent.h"

namespace nk {

class ProfileTabShare final : public UITabContent {
 public:
  Ref<Text> playerNameText;
  Ref<Text> playerLevelText;
  Ref<Text> charIntimacyLevel;
  Ref<Text> commentText;
  Ref<Image> favorCharIcon;

  void OnContentActive() override;
  // Posts the new favourite and waits for the server's answer; then the card shows it. False
  // when the request ended without that answer.
  Task<bool> Favor_Char_Change(int selectId);
  // Shows the character's intimacy level, once the intimacy table is at hand.
  void Character_IntimacyLevel(int charId);

 private:
  void ShowIcon(int charId);
  Task<void> LoadIcon(int charId);
  Task<void> ShowLevel(int charId);

  // Grows with each icon asked for, so a slower load of an earlier one is dropped.
  int iconRequest_ = 0;
};

}  // namespace nk
