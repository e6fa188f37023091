// The look of the intimacy level-up: the panel over the home screen (a turning burst of
// light, the heart with the new level, the companion's name plate; a tap anywhere closes it)
// and the shop-release dialog.
#pragma once

namespace nk {

class EffTrustLevelUpAnim;
class LevelUpDisplay;
class RectTransform;
class SetHeaderState;
class UIDialogManager;

// Under parent, which should lie over the home screen's menus and under the dialogs.
void AddLevelUpPanel(RectTransform& parent, EffTrustLevelUpAnim& panel);
void AddShopReleaseDialog(UIDialogManager& dialogs, LevelUpDisplay& levelUp, SetHeaderState& header);

}  // namespace nk
