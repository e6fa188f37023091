/*
 * The buttons store the answer in isOk and close the dialog; OnCloseComplete then acts on it.
 * Returning to the bath is a menu change, while ending it updates the repository and opens the
 * cancel notice.
 */
#include "bath/DuringBathiDialog.h"

#include "foundation/persist/RepositoryManager.h"
#include "platform/core/Log.h"
#include "ui/dialog/UIDialogManager.h"
#include "ui/menu/MenuManager.h"

namespace nk {
namespace {

void CloseTop(Engine& engine) {
  if (UIDialogManager* dialogs = UIDialogManager::InScene(engine)) dialogs->Close();
}

}  // namespace

void DuringBathiDialog::OnClickOk() {
  if (IsClosing()) return;
  // Stored before the close is requested, since OnCloseComplete branches on it.
  isOk = true;
  CloseTop(engine());
}

void DuringBathiDialog::OnClickNo() {
  if (IsClosing()) return;
  isOk = false;
  CloseTop(engine());
}

void DuringBathiDialog::OnCloseComplete() {
  if (isOk) {
    if (MenuManager* menus = MenuManager::InScene(engine())) menus->Transition(kBathMenu);
    return;
  }
  if (RepositoryManager* repositories = RepositoryManager::InScene(engine())) {
    // Cleared before the save, so the stored data no longer says a bath is running.
    repositories->userInformationRepository.isBathing = false;
    repositories->SaveUserRepository();
  }
  if (UIDialogManager* dialogs = UIDialogManager::InScene(engine())) dialogs->Open(DuringBathCancelDialog::kDialogName);
}

void DuringBathCancelDialog::OnClickCancel() {
  if (!IsClosing()) CloseTop(engine());
}

}  // namespace nk
