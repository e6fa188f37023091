// The parts of the title scene's builder, one file each: the screens (TitleScene.cpp) and
// the title's own dialogs (TitleSceneDialogs.cpp).
#pragma once

namespace nk {

class UIDialogManager;

// "NewGameDialog", "TutorialRestartDialog", "RulesCheckDialog", "TermsDialog" (see
// scenekit::AddTermsDialog),
// "TakeOverInputDialog", "TitleMenuDialog", "TitleSupportDialog", "TitleRelatedLinksDialog"
// and "UserIdCopyDialog". Their buttons are named after the dialog ("NewGameDialogNewGame",
// "TermsDialogClose", ...), so each can be tapped by name.
void AddTitleDialogs(UIDialogManager& dialogs);

}  // namespace nk
