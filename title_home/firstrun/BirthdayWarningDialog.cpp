/*
 * Both answers do nothing once closing has begun, so a repeated tap cannot make the manager close
 * the dialog beneath as well.
 */
#include "title_home/firstrun/BirthdayWarningDialog.h"

#include "ui/dialog/UIDialogManager.h"

namespace nk {

void BirthdayWarningDialog::WarningOkButton() {
  if (IsClosing()) return;
  if (UIDialogManager* dialogs = UIDialogManager::InScene(engine())) dialogs->CloseAll();
}

void BirthdayWarningDialog::WarningCancelButton() {
  if (IsClosing()) return;
  if (UIDialogManager* dialogs = UIDialogManager::InScene(engine())) dialogs->Close();
}

}  // namespace nk
