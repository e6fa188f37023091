#include "title_home/firstrun/FirstBirthdayDialog.h"

#include "foundation/persist/RepositoryManager.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/Log.h"
#include "title_home/firstrun/BirthdayOkButton.h"
#include "title_home/firstrun/BirthdayWarningDialog.h"
#include "title_home/firstrun/FirstRunRecord.h"
#include "ui/dialog/UIDialogManager.h"

namespace nk {

void FirstBirthdayDialog::Start() {
  if (date && okButton) BindBirthdayOkButton(*date, *okButton, *this);
}

void FirstBirthdayDialog::OnClickOk() {
  if (IsClosing() || !date) return;
  const int month = date->Month();
  const int day = date->Day();
  UserInformationRepository* record = FirstRunRecord(engine());
  if (!record || month == 0 || day == 0) {
    OpenProfileWarning(engine());
    return;
  }
  // Kept before the question is answered: a skip after a cancelled question still sends it.
  record->bathday_month = month;
  record->bathday_day = day;
  UIDialogManager::OpenInScene<BirthdayWarningDialog>(engine());
}

void FirstBirthdayDialog::OnClickNo() {
  if (IsClosing()) return;
  if (UIDialogManager* dialogs = UIDialogManager::InScene(engine())) dialogs->Close();
}

void FirstBirthdayDialog::OnCloseComplete() {
  RepositoryManager* repositories = RepositoryManager::InScene(engine());
  if (!repositories) {
    Log::Error("The first-run set-up needs the user record, and this scene has none");
    return;
  }
  repositories->userInformationRepository.SetProgress(TutorialProgress::InputProfile);
  // The server keeps the progress too (the first-run step posts it next, and every log-in
  // brings it back), so a record that cannot be saved now loses nothing.
  try {
    repositories->SaveUserRepository();
  } catch (const FileWriteError& e) {
    Log::Error("The user record could not be saved after the first-run input: {}", e.what());
  }
}

}  // namespace nk
