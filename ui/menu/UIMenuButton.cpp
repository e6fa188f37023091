#include "ui/menu/UIMenuButton.h"

#include "platform/canvas/Button.h"
#include "platform/core/Log.h"
#include "ui/menu/MenuManager.h"

namespace nk {

void UIMenuButton::Start() {
  auto* button = GetComponent<Button>();
  if (!button) {
    Log::Error("UIMenuButton on '{}' has no button", gameObject().Path());
    return;
  }
  button->onClick.AddListener(
      [this] {
        if (MenuManager* manager = MenuManager::Instance()) manager->Transition(menu, transition);
      },
      this);
}

}  // namespace nk
