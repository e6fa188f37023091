/*
 * Carries out the two answers: yes resets the settings menu if one is set and then closes, no
 * closes alone.
 */
#include "title_home/options/SettingDefalutCheckDialog.h"

#include "title_home/options/SettingsMenuManager.h"
#include "ui/dialog/UIDialogManager.h"

namespace nk {

void SettingDefalutCheckDialog::OnClickOk() {
  // Ignores a tap that arrives while the dialog is already closing, which would otherwise reset
  // and close a second time.
  if (IsClosing()) return;
  if (settings) settings->Defolut();
  if (UIDialogManager* dialogs = UIDialogManager::InScene(engine())) dialogs->Close();
}

void SettingDefalutCheckDialog::OnClickNo() {
  if (IsClosing()) return;
  if (UIDialogManager* dialogs = UIDialogManager::InScene(engine())) dialogs->Close();
}

}  // namespace nk
