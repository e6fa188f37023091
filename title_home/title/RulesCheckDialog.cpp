#include "title_home/title/RulesCheckDialog.h"

#include "foundation/persist/RepositoryManager.h"
#include "title_home/terms/TermsDialog.h"
#include "ui/dialog/UIDialogManager.h"

namespace nk {

void RulesCheckDialog::OnClickOk() {
  if (IsClosing()) return;
  if (UIDialogManager* dialogs = UIDialogManager::Of(engine())) dialogs->Close();
}

void RulesCheckDialog::OnClickNo() {
  if (IsClosing()) return;
  if (RepositoryManager* repositories = RepositoryManager::Of(engine()))
    repositories->userInformationRepository.rules = kRefused;
}

void RulesCheckDialog::OnClickRules() {
  if (IsClosing()) return;
  TermsDialog::OpenPage(engine(), WebPages::Terms(engine()));
}

void RulesCheckDialog::OnCloseComplete() {
  RepositoryManager* repositories = RepositoryManager::Of(engine());
  if (!repositories) return;
  // Only an answer still pending: a refusal stays one while the scene leaves.
  int& rules = repositories->userInformationRepository.rules;
  if (rules == kPending) rules = kAccepted;
}

}  // namespace nk
