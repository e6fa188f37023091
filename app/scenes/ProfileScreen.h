// The profile screen of the home scene, built from the parts the home shares with it.
#pragma once

#include "app/scenes/SceneKit.h"

namespace nk {

class AlarmNotificationPort;
class CharaChange;
class MenuModelController;
class SocialPostDialog;

namespace scenekit {

// "ProfileMenu": the tabs "ProfileTabEditButton" and "ProfileTabShareButton"; the edit page
// "ProfileTabEdit" with its texts ("ProfilePlayerName", "ProfileLastName", "ProfileFirstName",
// "ProfileBirthday", "ProfileComment") and buttons ("ProfileEditPlayerName",
// "ProfileEditLastName", "ProfileEditFirstName", "ProfileEditBirthday", "ProfileEditComment");
// the share page "ProfileTabShare" with its card ("ProfileCardName", "ProfileCardLevel",
// "ProfileCardComment", "ProfileCardIcon", "ProfileCardIntimacy") and buttons
// ("ProfileFavoriteChange", "ProfileShare"); the large picture's place "ProfileModel" with
// its tap "ProfileCharacterTap"; and "ProfileEditDialog". The selector's profile handling
// goes to the share page.
void AddProfileScreen(MenuManager& menus, RectTransform& screen, UIDialogManager& dialogs, MenuModelController* model,
                      AlarmNotificationPort* alarms, CharaChange& selector, SocialPostDialog& share);

}  // namespace scenekit
}  // namespace nk
