/*
 * Takes two names through prefill, filter and OK into the user record, then leads on to the
 * birthday. The next dialog opens from OnCloseComplete and not from OnClickOk, so it comes up
 * after this one has gone. No save is called here; FirstBirthdayDialog does that when it has
 * closed.
 */
#include "title_home/firstrun/FirstHeroineNameDialog.h"

#include "foundation/persist/UserInformationRepository.h"
#include "title_home/firstrun/FirstBirthdayDialog.h"
#include "title_home/firstrun/FirstRunRecord.h"
#include "ui/dialog/UIDialogManager.h"

namespace nk {

void FirstHeroineNameDialog::OnInitialize(const Params& param) {
  const Args args = ReadArgs<Args>(param);
  accepted_ = false;
  if (last_text) last_text->SetText(args.heroineLastName);
  if (first_text) first_text->SetText(args.heroineFirstName);
  // A prefill equal to what the field held runs no listener: filtered here all the same.
  LastName_ValueChange();
  FirstName_ValueChange();
}

void FirstHeroineNameDialog::LastName_ValueChange() {
  if (last_text) ProfileNameFilter::ApplyTo(*last_text, textLength);
}

void FirstHeroineNameDialog::FirstName_ValueChange() {
  if (first_text) ProfileNameFilter::ApplyTo(*first_text, textLength);
}

void FirstHeroineNameDialog::OnClickOk() {
  if (IsClosing() || !last_text || !first_text) return;
  const std::string& last = last_text->text();
  const std::string& first = first_text->text();
  UserInformationRepository* record = FirstRunRecord(engine());
  if (!record || last.empty() || first.empty() || ProfileNameFilter::HoldsSurrogate(last)) {
    OpenProfileWarning(engine());
    return;
  }
  // Both names are written together after the check, so a refused OK leaves the record as it was.
  record->lastName = last;
  record->firstName = first;
  // Set before Close, since OnCloseComplete reads it to tell an accepted close from another.
  accepted_ = true;
  if (UIDialogManager* dialogs = UIDialogManager::InScene(engine())) dialogs->Close();
}

void FirstHeroineNameDialog::OnCloseComplete() {
  if (!std::exchange(accepted_, false)) return;
  UIDialogManager::OpenInScene<FirstBirthdayDialog>(engine());
}

}  // namespace nk
