// The parts of the title scene's builder, one file each: the screens (TitleScene.cpp) and
// the title's own dialogs (TitleSceneDialogs.cpp).
#pragma once

#include <string>
#include <string_view>

namespace nk {

class Engine;
class UIDialogManager;

// "NewGameDialog", "TutorialRestartDialog", "RulesCheckDialog", "TermsDialog" (see
// scenekit::AddTermsDialog),
// "TakeOverInputDialog", "TitleMenuDialog", "TitleSupportDialog", "TitleRelatedLinksDialog"
// and "UserIdCopyDialog". Their buttons are named after the dialog ("NewGameDialogNewGame",
// "TermsDialogClose", ...), so each can be tapped by name.
void AddTitleDialogs(UIDialogManager& dialogs);
// "TakeOverInputDialog" alone, for the other scenes that start a take-over: the member's
// e-mail address and password, "TakeOverInputDialogOK" and "TakeOverInputDialogCancel".
void AddTakeOverInputDialog(UIDialogManager& manager);
// A text file of the built-in resources ("Html/license"); empty when there is none.
std::string BuiltinText(Engine& engine, std::string_view path);

}  // namespace nk
