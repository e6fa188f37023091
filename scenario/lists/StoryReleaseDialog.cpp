/*
 * Shows the release message and, once closed, finishes the intimacy level-up. OnButtonClose clears
 * isScenarioDialog and asks the dialog manager to close; OnCloseComplete then clears
 * isIntimacyUpAnim and starts the companion's voice. Both flags live in the user repository, not
 * in the dialog.
 */
#include "scenario/lists/StoryReleaseDialog.h"

#include "foundation/persist/RepositoryManager.h"
#include "ui/dialog/UIDialogManager.h"

namespace nk {

void StoryReleaseDialog::OnInitialize(const Params& param) {
  if (HasParam<std::string>(param, "messageText") && messageText)
    messageText->SetText(GetParamValue<std::string>(param, "messageText"));
}

void StoryReleaseDialog::OnButtonClose() {
  if (IsClosing()) return;
  if (UserInformationRepository* user = RepositoryManager::UserOf(engine())) user->isScenarioDialog = false;
  if (UIDialogManager* dialogs = UIDialogManager::InScene(engine())) dialogs->Close();
}

void StoryReleaseDialog::OnCloseComplete() {
  UserInformationRepository* user = RepositoryManager::UserOf(engine());
  if (!user || !user->isHomeActive || !user->isIntimacyUpAnim) return;
  // Cleared before the voice starts, so a later close does not repeat it. Away from the home
  // screen the early return leaves the mark set.
  user->isIntimacyUpAnim = false;
  if (charaCommunication && setHeaderState) charaCommunication->IntimacyLevelUpVoice(setHeaderState->intimacyLevel);
}

}  // namespace nk
