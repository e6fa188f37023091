/*
 * Closes the notice through the scene's dialog manager; taps while it is closing are ignored.
 */
#include "life_tools/todo/TodoAddOverDialog.h"

#include "ui/dialog/UIDialogManager.h"

namespace nk {

void TodoAddOverDialog::OnCloseButton() {
  if (IsClosing()) return;
  if (UIDialogManager* dialogs = UIDialogManager::InScene(engine())) dialogs->Close(*this);
}

}  // namespace nk
