/*
 * Hooks the click of the Button on the same object; the manager and both names are read at each
 * click, so later changes to them count.
 */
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
  button->onClick.AddListener(WhileAlive(this, [this] {
    if (MenuManager* manager = MenuManager::InScene(engine())) manager->Transition(menu, transition);
  }));
}

}  // namespace nk
