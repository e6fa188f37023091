/*
 * Closes the dialog on OK; further taps while it is closing do nothing.
 */
#include "bath/BathPrivateCheckDialog.h"

#include "ui/dialog/UIDialogManager.h"

namespace nk {

void BathPrivateCheckDialog::OnClickOk() {
  if (IsClosing()) return;
  if (UIDialogManager* dialogs = UIDialogManager::InScene(engine())) dialogs->Close();
}

}  // namespace nk
