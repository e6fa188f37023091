/*
 * Registers a click listener at Start that looks the manager up at each click.
 */
#include "ui/dialog/UIDialogCloseButton.h"

#include "ui/dialog/UIDialogManager.h"

namespace nk {

void UIDialogCloseButton::Start() {
  onClick.AddListener(WhileAlive(this, [this] {
    if (UIDialogManager* manager = UIDialogManager::InScene(engine())) manager->Close();
  }));
}

}  // namespace nk
