/*
 * Carries out the answer to the question about leaving a running bath. Yes clears both bath flags,
 * saves them and goes to the hub menu; no arms the push-button flag again, so the screen
 * underneath can take its next tap.
 */
#include "bath/BathRecordCheckDialog.h"

#include "foundation/persist/RepositoryManager.h"
#include "ui/dialog/UIDialogManager.h"
#include "ui/menu/MenuManager.h"

namespace nk {

void BathRecordCheckDialog::OnClickYES() {
  // A second tap during the closing would otherwise repeat the save and the transition.
  if (IsClosing()) return;
  if (UIDialogManager* dialogs = UIDialogManager::InScene(engine())) dialogs->Close(*this);
  if (RepositoryManager* repositories = RepositoryManager::InScene(engine())) {
    repositories->userInformationRepository.isBathing = false;
    repositories->userInformationRepository.isSetting = false;
    repositories->SaveUserRepository();
  }
  if (MenuManager* menus = MenuManager::InScene(engine())) menus->Transition(MenuManager::kHubMenuName);
}

void BathRecordCheckDialog::OnClickNO() {
  if (IsClosing()) return;
  if (UIDialogManager* dialogs = UIDialogManager::InScene(engine())) dialogs->Close(*this);
  if (UserInformationRepository* user = RepositoryManager::UserOf(engine())) user->isPushButton.Arm();
}

}  // namespace nk
