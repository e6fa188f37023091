/*
 * Compares the object name of each active dialog with the wanted name and asks the manager to open
 * it only when none matches.
 */
#include "bath/OpenOnce.h"

#include "platform/core/GameObject.h"
#include "ui/dialog/UIDialogManager.h"

namespace nk {

void OpenOnce(Engine& engine, std::string_view dialogName) {
  UIDialogManager* dialogs = UIDialogManager::InScene(engine);
  if (!dialogs) return;
  for (const UIDialog* open : dialogs->ActiveDialogs())
    if (open->gameObject().name() == dialogName) return;
  dialogs->Open(dialogName);
}

}  // namespace nk
