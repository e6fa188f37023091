/*
 * Swaps two sets of frame objects by their active state, skipping empty references. Each swap
 * turns the new set on before it turns the old one off.
 */
#include "scenario/stage/AdvTextWindow.h"

namespace nk {

void AdvTextWindow::WindowDisplayChange(bool display) {
  if (!normalWindow.empty() && normalWindow.front()) normalWindow.front()->SetActive(display);
}

void AdvTextWindow::Enable(const std::vector<Ref<GameObject>>& objects, bool enable) {
  for (const Ref<GameObject>& object : objects)
    if (object) object->SetActive(enable);
}

void AdvTextWindow::ChangeWindow() {
  Enable(changeWidnow, true);
  Enable(normalWindow, false);
}

void AdvTextWindow::NormalWindow() {
  Enable(normalWindow, true);
  Enable(changeWidnow, false);
}

}  // namespace nk
