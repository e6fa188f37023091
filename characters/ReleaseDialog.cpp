/*
 * Closing takes two steps: the button asks the scene's dialog manager to close, and the story
 * check waits for OnCloseComplete.
 */
#include "characters/ReleaseDialog.h"

#include "characters/LevelUpDisplay.h"
#include "foundation/persist/RepositoryManager.h"
#include "ui/dialog/UIDialogManager.h"
#include "ui/header/SetHeaderState.h"

namespace nk {

void ReleaseDialog::OnButtonClose() {
  if (IsClosing()) return;
  if (UserInformationRepository* user = RepositoryManager::UserOf(engine())) user->isItemDialog = false;
  if (UIDialogManager* dialogs = UIDialogManager::InScene(engine())) dialogs->Close();
}

// The scenario flag is raised even when a missing reference skips the check.
void ReleaseDialog::OnCloseComplete() {
  if (UserInformationRepository* user = RepositoryManager::UserOf(engine())) user->isScenarioDialog = true;
  if (levelUpDisplay && setHeaderState) levelUpDisplay->StartScenarioRelease(setHeaderState->intimacyLevel);
}

}  // namespace nk
