/*
 * Turns the buttons into the record's rules value: OK only closes and leaves the acceptance to
 * OnCloseComplete, while a refusal is written at once.
 */
#include "title_home/title/RulesCheckDialog.h"

#include "foundation/persist/RepositoryManager.h"
#include "title_home/terms/TermsDialog.h"
#include "ui/dialog/UIDialogManager.h"

namespace nk {

void RulesCheckDialog::OnClickOk() {
  if (IsClosing()) return;
  if (UIDialogManager* dialogs = UIDialogManager::InScene(engine())) dialogs->Close();
}

void RulesCheckDialog::OnClickNo() {
  if (IsClosing()) return;
  // Written without closing, so a later OK finds kRefused instead of kPending and does not turn it
  // into an acceptance.
  if (UserInformationRepository* user = RepositoryManager::UserOf(engine())) user->rules = kRefused;
}

void RulesCheckDialog::OnClickRules() {
  if (IsClosing()) return;
  TermsDialog::OpenPage(engine(), WebPages::Terms(engine()));
}

void RulesCheckDialog::OnCloseComplete() {
  UserInformationRepository* user = RepositoryManager::UserOf(engine());
  // Only an answer still pending: a refusal stays one while the scene leaves.
  if (user && user->rules == kPending) user->rules = kAccepted;
}

}  // namespace nk
