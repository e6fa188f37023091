/*
 * The date leaves the dialog only through closing: OnInitialize takes the callback, and OnClose
 * calls it with whatever the input holds then.
 */
#include "title_home/firstrun/BirthdaySettingDialog.h"

#include "title_home/firstrun/BirthdayOkButton.h"
#include "title_home/firstrun/BirthdayWarningDialog.h"
#include "ui/dialog/UIDialogManager.h"

namespace nk {

void BirthdaySettingDialog::Start() {
  if (date && okButton) BindBirthdayOkButton(*date, *okButton, *this);
}

void BirthdaySettingDialog::OnInitialize(const Params& param) { onClose = ReadArgs<Args>(param).onClose; }

void BirthdaySettingDialog::OnOkButton() {
  if (IsClosing() || !date || date->Month() == 0 || date->Day() == 0) return;
  UIDialogManager::OpenInScene<BirthdayWarningDialog>(engine());
}

void BirthdaySettingDialog::OnCancelButton() {
  if (IsClosing()) return;
  // Emptied before the close is asked for, because OnClose reads the input; the other way round,
  // the cancelled date could be handed on.
  if (date) date->Clear();
  if (UIDialogManager* dialogs = UIDialogManager::InScene(engine())) dialogs->Close();
}

void BirthdaySettingDialog::OnClose() {
  if (onClose && date) onClose(date->Month(), date->Day());
}

}  // namespace nk
