/*
 * Leads from the extension wheels back into the bath or to the dialog that ends it.
 */
#include "bath/BathExtensionManager.h"

#include "bath/BathModeManager.h"
#include "bath/BathTimeUpDialog.h"
#include "bath/OpenOnce.h"
#include "foundation/persist/UserInformationRepository.h"

namespace nk {

BathMenu::Bar BathExtensionManager::TitleBar() { return {.title = "extension"}; }

Task<void> BathExtensionManager::PrepareAsync() {
  wheels.Set(0);
  co_return;
}

void BathExtensionManager::OnActive() { user().isPushButton.Arm(); }

void BathExtensionManager::LoadExtension() {
  const std::optional<int> seconds = wheels.Confirm(user().isPushButton);
  if (!seconds || !bathMode) return;
  // The segment must be running before the transition, because the bath screen reads the set time
  // as it opens.
  bathMode->Extend(*seconds);
  Go<BathModeManager>();
}

void BathExtensionManager::LoadNotExtension() {
  // The lock is only looked at, not taken, so this button leaves it armed.
  if (!user().isPushButton.armed()) return;
  OpenOnce(engine(), BathCompleateCheckDialog::kDialogName);
}

}  // namespace nk
