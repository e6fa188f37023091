// The dialogs of the user's names and birthday, built into the scenes that ask for them.
// Their fields and buttons are named after the dialog ("FirstPlayNameDialogField",
// "FirstPlayNameDialogOK", "FirstBirthdayDialogMonth", ...), so each can be tapped by name.
#pragma once

namespace nk {

class UIDialogManager;

// The first run's chain: "FirstPlayNameDialog", "FirstHeroineNameDialog",
// "FirstBirthdayDialog", with "BirthdayWarningDialog" and "ProfileWarnigDialog".
void AddFirstRunDialogs(UIDialogManager& dialogs);
// The profile's birthday: "BirthdaySettingDialog", with "BirthdayWarningDialog" and
// "ProfileWarnigDialog" (each added once per scene, whichever function adds it first).
void AddBirthdaySettingDialogs(UIDialogManager& dialogs);
// The profile's edits: "ProfileEditDialog" (its field "ProfileEditDialogField", its buttons
// "ProfileEditDialogOK" and "ProfileEditDialogNo"), with "ProfileWarnigDialog".
void AddProfileEditDialog(UIDialogManager& dialogs);

}  // namespace nk
