#include "ui/list/ScrollManager.h"

#include "platform/input/InputSystem.h"

namespace nk {

void ScrollManager::OnEnable() {
  if (scrollRect) scrollRect->vertical = true;
}

void ScrollManager::Update() {
  if (!scrollRect) return;
  const int touches = InputSystem::Of(engine()).touchCount();
  if (touches == 1) scrollRect->vertical = true;
  if (touches != 0) return;
  scrollRect->vertical = false;
  // Stopped means stopped: no coasting left over for the next finger.
  scrollRect->SetVelocity({scrollRect->velocity().x, 0});
}

}  // namespace nk
