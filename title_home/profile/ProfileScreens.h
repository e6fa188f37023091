// The look of the profile screen and its edit dialog, built into the home scene.
#pragma once

#include "title_home/home/HomeScreenParts.h"

namespace nk {

// "ProfileMenu": the tabs "ProfileTabEditButton" and "ProfileTabShareButton"; the edit page
// "ProfileTabEdit" with its texts ("ProfilePlayerName", "ProfileLastName", "ProfileFirstName",
// "ProfileBirthday", "ProfileComment") and buttons ("ProfileEditPlayerName",
// "ProfileEditLastName", "ProfileEditFirstName", "ProfileEditBirthday", "ProfileEditComment");
// the share page "ProfileTabShare" with its card ("ProfileCardName", "ProfileCardLevel",
// "ProfileCardComment", "ProfileCardIcon", "ProfileCardIntimacy") and buttons
// ("ProfileFavoriteChange", which opens the selector, and "ProfileShare"); the large
// picture's place "ProfileModel" with its tap "ProfileCharacterTap"; and "ProfileEditDialog".
void AddProfileScreen(const HomeScreenParts& home);
// "ProfileEditDialog" (its field "ProfileEditDialogField", its buttons "ProfileEditDialogOK"
// and "ProfileEditDialogNo"), with "ProfileWarnigDialog".
void AddProfileEditDialog(UIDialogManager& dialogs);

}  // namespace nk
