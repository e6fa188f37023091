/*
 * Closes the warning through the scene's dialog manager, ignoring taps once closing has begun.
 */
#include "title_home/firstrun/ProfileWarnigDialog.h"

#include "ui/dialog/UIDialogManager.h"

namespace nk {

void ProfileWarnigDialog::OnClickOk() {
  if (IsClosing()) return;
  if (UIDialogManager* dialogs = UIDialogManager::InScene(engine())) dialogs->Close();
}

}  // namespace nk
