/*
 * Both buttons go through Answer, which keeps the choice in check until closing completes and only
 * then writes it to the user record.
 */
#include "title_home/title/NewGameDialog.h"

#include "foundation/persist/RepositoryManager.h"
#include "ui/dialog/UIDialogManager.h"

namespace nk {

void NewGameDialog::OnClickNewGame() { Answer(true); }

void NewGameDialog::OnClicktTake_Over() { Answer(false); }

void NewGameDialog::Answer(bool newGame) {
  // A second tap during closing cannot change the answer already given.
  if (IsClosing()) return;
  check = newGame;
  if (UIDialogManager* dialogs = UIDialogManager::InScene(engine())) dialogs->Close();
}

void NewGameDialog::OnCloseComplete() {
  if (UserInformationRepository* user = RepositoryManager::UserOf(engine())) user->newGame = check ? kNewGame : kTakeOver;
}

}  // namespace nk
