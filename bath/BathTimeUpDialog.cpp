/*
 * Click handlers record the choice and ask the dialog manager to close; the menu change waits for
 * OnCloseComplete. The time-up dialog keeps its choice in its own extension field, while the
 * confirmation keeps it in isBathEnd of the user repository. Each click handler returns at once
 * while its dialog is closing, so a late second tap cannot alter the choice.
 */
#include "bath/BathTimeUpDialog.h"

#include "bath/BathExtensionManager.h"
#include "bath/BathModeManager.h"
#include "foundation/persist/RepositoryManager.h"
#include "ui/dialog/UIDialogManager.h"
#include "ui/menu/MenuManager.h"

namespace nk {
namespace {

void GoTo(Engine& engine, std::string_view menu) {
  if (MenuManager* menus = MenuManager::InScene(engine)) menus->Transition(menu, "SlideOut");
}

}  // namespace

void BathTimeUpDialog::OnInitialize(const Params&) { extension = false; }

void BathTimeUpDialog::OnClickExtension() {
  if (IsClosing()) return;
  extension = true;
  if (UIDialogManager* dialogs = UIDialogManager::InScene(engine())) dialogs->Close(*this);
}

void BathTimeUpDialog::OnClickBathEnd() {
  if (IsClosing()) return;
  // The time-up dialog stays open under the confirmation, so No leads back to it. With extension
  // false, its own later closing changes no menu.
  extension = false;
  if (UIDialogManager* dialogs = UIDialogManager::InScene(engine())) dialogs->Open(BathCompleateCheckDialog::kDialogName);
}

void BathTimeUpDialog::OnCloseComplete() {
  if (extension) GoTo(engine(), BathExtensionManager::kMenuName);
}

void BathCompleateCheckDialog::OnClickYES() {
  if (IsClosing()) return;
  // Written before the close, because OnCloseComplete reads it to decide whether to move on.
  if (UserInformationRepository* user = RepositoryManager::UserOf(engine())) user->isBathEnd = true;
  if (UIDialogManager* dialogs = UIDialogManager::InScene(engine())) dialogs->CloseAll();
}

void BathCompleateCheckDialog::OnClickNO() {
  if (IsClosing()) return;
  if (UserInformationRepository* user = RepositoryManager::UserOf(engine())) user->isBathEnd = false;
  if (UIDialogManager* dialogs = UIDialogManager::InScene(engine())) dialogs->Close(*this);
}

void BathCompleateCheckDialog::OnCloseComplete() {
  const UserInformationRepository* user = RepositoryManager::UserOf(engine());
  // After No the flag is false, so the close leaves the user where they were.
  if (!user || !user->isBathEnd || !bathMode) return;
  GoTo(engine(), bathMode->Finish());
}

void BathTimeEndDialog::OnClickOK() {
  if (IsClosing()) return;
  if (UIDialogManager* dialogs = UIDialogManager::InScene(engine())) dialogs->Close(*this);
}

void BathTimeEndDialog::OnCloseComplete() {
  if (modelController) {
    modelController->movePoint = MovePoint::MenuOutLeft;
    modelController->ModelMoveOut(0.5f, MovePoint::MenuOutLeft);
  }
  GoTo(engine(), BathModeManager::kMenuName);
}

}  // namespace nk
