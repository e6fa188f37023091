/*
 * Switches the menu's object before calling the hook, so OnOpen finds it activated and OnHide
 * deactivated.
 */
#include "ui/menu/Menu.h"

namespace nk {

void Menu::Open() {
  gameObject().SetActive(true);
  OnOpen();
}

void Menu::Hide() {
  gameObject().SetActive(false);
  OnHide();
}

Task<void> Menu::InitializeAsync() { co_return; }

Task<void> Menu::InitializeCoroutine() { co_await NextFrame(); }

}  // namespace nk
