// What the status header uses of the features above it, as ports they implement: the
// character selector (whose intimacy the header shows), the release check of a new user
// level, and the intimacy level-up panel. The header holds them by Ref and works without
// any of them: no selector shows the companion, no release check releases nothing, and no
// panel ends the level-up at once.
#pragma once

#include "platform/core/Component.h"

namespace nk {

// The character chosen in the character selector (1 to 5).
class CharaSelectionPort : public Component {
 public:
  virtual int SelectCharaID() const = 0;
};

// The release check of a new user level: opens the shop-release dialog when the level
// releases items (its close clears isItemDialog), else clears isItemDialog at once.
class LevelUpDisplayPort : public Component {
 public:
  virtual void ShopReleaseUserLevel(int userLevel) = 0;
};

// The intimacy level-up panel. StartAnim shows it for the level and the character; it shows
// (IsAnim) until the user closes it, and the chain its close starts ends by clearing
// isIntimacyUpAnim.
class IntimacyLevelUpPanelPort : public Component {
 public:
  virtual bool IsAnim() const = 0;
  virtual void StartAnim(int trustLevel, int character_id) = 0;
};

}  // namespace nk
