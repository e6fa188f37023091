// The look of the title scene's own dialogs, and of the take-over input the options share.
#pragma once

namespace nk {

class UIDialogManager;

// "NewGameDialog", "TutorialRestartDialog", "RulesCheckDialog", "TermsDialog",
// "TakeOverInputDialog", "TitleMenuDialog", "TitleSupportDialog", "TitleRelatedLinksDialog"
// and "UserIdCopyDialog". Their buttons are named after the dialog ("NewGameDialogNewGame",
// "TermsDialogClose", ...), so each can be tapped by name.
void AddTitleDialogs(UIDialogManager& dialogs);
// "TakeOverInputDialog" alone, for the other scenes that start a take-over: the member's
// e-mail address and password, "TakeOverInputDialogOK" and "TakeOverInputDialogCancel".
void AddTakeOverInputDialog(UIDialogManager& manager);

}  // namespace nk
