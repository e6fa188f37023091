/*
 * Turns wheel travel or the spread of two touches into scale steps, the wheel taking precedence
 * while fewer than two touches are down. A landing finger sets the distance to measure from, the
 * first joint movement raises pinchStart_, and pinchEnd_ follows once a finger is gone.
 */
#include "characters/InputPinchDisplay.h"

#include "platform/canvas/Camera.h"
#include "platform/canvas/Screen.h"
#include "platform/input/InputSystem.h"

namespace nk {

void InputPinchDisplay::Update() {
  const InputSystem& input = InputSystem::Of(engine());
  const Camera* camera = Camera::Main(engine());
  const float screenHeight = Screen::Of(engine()).size().y;
  const float unit = camera && screenHeight > 0 ? 2 * camera->orthographicSize / screenHeight : 0;
  if (const float wheel = input.scrollDelta().y; wheel != 0 && input.touchCount() < 2) {
    pinchUpdate_.Invoke(wheel * unit * static_cast<float>(sensitivity));
    return;
  }
  if (input.touchCount() >= 2) {
    const Touch& a = input.GetTouch(0);
    const Touch& b = input.GetTouch(1);
    if (a.phase == TouchPhase::Began || b.phase == TouchPhase::Began) {
      backDist = (a.position - b.position).Length();
      return;
    }
    // backDist stays as it was when only one finger moves, so that change is included in the next
    // joint step.
    if (a.phase != TouchPhase::Moved || b.phase != TouchPhase::Moved) return;
    if (!isPinch) {
      isPinch = true;
      pinchStart_.Invoke();
    }
    const float d = (a.position - b.position).Length();
    // A spread from 200 to 260 pixels at 0.005 units each and sensitivity 1 raises 0.3.
    pinchUpdate_.Invoke((d - backDist) * unit * static_cast<float>(sensitivity));
    backDist = d;
    return;
  }
  if (isPinch) {
    isPinch = false;
    pinchEnd_.Invoke();
  }
}

}  // namespace nk
