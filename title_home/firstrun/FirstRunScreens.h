// The look of the dialogs of the user's names and birthday, built into the scenes that ask
// for them, and the parts the profile's edit dialog shares with them. Their fields and
// buttons are named after the dialog ("FirstPlayNameDialogField", "FirstPlayNameDialogOK",
// "FirstBirthdayDialogMonth", ...), so each can be tapped by name.
#pragma once

#include <string>

#include "platform/canvas/InputField.h"
#include "platform/canvas/Text.h"
#include "ui/kit/SceneKit.h"

namespace nk {

class UIDialog;
class UIDialogManager;

inline constexpr kit::Picture kNameTagPicture{"Sprite/FirstRun/name_tag", {}};

// The first run's chain: "FirstPlayNameDialog", "FirstHeroineNameDialog",
// "FirstBirthdayDialog", with "BirthdayWarningDialog" and "ProfileWarnigDialog".
void AddFirstRunDialogs(UIDialogManager& dialogs);
// The profile's birthday: "BirthdaySettingDialog", with "BirthdayWarningDialog" and
// "ProfileWarnigDialog" (each added once per scene, whichever function adds it first).
void AddBirthdaySettingDialogs(UIDialogManager& dialogs);
// "ProfileWarnigDialog" and "BirthdayWarningDialog", unless the scene holds them already.
void AddWarningDialogs(UIDialogManager& dialogs);

// The picture, the title and the explanation at the top of a dialog of the given height.
struct DialogHeading {
  Text& title;
  Text& message;
};
DialogHeading AddDialogHeading(UIDialog& dialog, float height, const kit::Picture& picture, Vec2 pictureSize,
                               std::string title, std::string message);
// A name's text field (the kit's, centred in a larger hand than a form's).
InputField& AddNameField(UIDialog& dialog, std::string name, std::string placeholder, Vec2 position, Vec2 size);

}  // namespace nk
