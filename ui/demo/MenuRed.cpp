#include "ui/demo/MenuRed.h"

#include "platform/canvas/Button.h"
#include "platform/core/GameObject.h"
#include "ui/menu/MenuManager.h"

namespace nk {

void MenuRed::Awake() {
  if (GameObject* b = gameObject().FindDescendant("ButtonToBlue"))
    if (auto* button = b->GetComponent<Button>()) button->onClick.AddListener([this] { OnClickBlue(); }, this);
}

void MenuRed::OnClickBlue() {
  if (MenuManager* menus = MenuManager::Instance()) menus->Transition("MenuBlue", "SlideOut");
}

}  // namespace nk
