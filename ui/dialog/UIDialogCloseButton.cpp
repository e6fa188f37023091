#include "ui/dialog/UIDialogCloseButton.h"

#include "ui/dialog/UIDialogManager.h"

namespace nk {

void UIDialogCloseButton::Start() {
  onClick.AddListener(
      [] {
        if (UIDialogManager* manager = UIDialogManager::Instance()) manager->Close();
      },
      this);
}

}  // namespace nk
