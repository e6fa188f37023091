/*
 * Takes the player's name into the user record and carries the heroine's names, unused here, from
 * its own arguments to the dialog that follows. OnClickOk only marks the close as accepted;
 * OnCloseComplete opens the next dialog.
 */
#include "title_home/firstrun/FirstPlayNameDialog.h"

#include "foundation/persist/UserInformationRepository.h"
#include "title_home/firstrun/FirstRunRecord.h"
#include "ui/dialog/UIDialogManager.h"

namespace nk {

void FirstPlayNameDialog::OnInitialize(const Params& param) {
  Args args = ReadArgs<Args>(param);
  // Kept before the field is checked, so the next dialog's prefill does not depend on this one's
  // field.
  heroine_ = std::move(args.heroine);
  accepted_ = false;
  if (!inputField) return;
  inputField->SetText(std::move(args.playerName));
  // A prefill equal to what the field held runs no listener: filtered here all the same.
  ValueChange();
}

void FirstPlayNameDialog::ValueChange() {
  if (inputField) ProfileNameFilter::ApplyTo(*inputField, textLength);
}

void FirstPlayNameDialog::OnClickOk() {
  if (IsClosing() || !inputField) return;
  const std::string& name = inputField->text();
  UserInformationRepository* record = FirstRunRecord(engine());
  if (!record || name.empty() || ProfileNameFilter::HoldsSurrogate(name)) {
    OpenProfileWarning(engine());
    return;
  }
  record->playerName = name;
  accepted_ = true;
  if (UIDialogManager* dialogs = UIDialogManager::InScene(engine())) dialogs->Close();
}

void FirstPlayNameDialog::OnCloseComplete() {
  // The flag is read and cleared in one step: one OK opens one dialog, and a close without OK
  // opens none.
  if (!std::exchange(accepted_, false)) return;
  UIDialogManager::OpenInScene<FirstHeroineNameDialog>(engine(), heroine_);
}

}  // namespace nk
