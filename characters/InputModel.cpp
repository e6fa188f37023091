/*
 * Follows the primary pointer frame by frame and raises DragEvent or ClickEvent for the model.
 * Update admits a press through RayCheck, passes its movement to DragCheck and decides on a click
 * only at release. ResetParam clears the whole press state, and isMultiTouch blocks everything
 * else until touchCount is 0.
 */
#include "characters/InputModel.h"

#include <array>

#include "platform/canvas/Camera.h"
#include "platform/canvas/Screen.h"
#include "platform/core/GameObject.h"
#include "platform/input/InputSystem.h"
#include "platform/model2d/ModelRaycaster.h"

namespace nk {

void InputModel::ResetParam() {
  beRay = isDrag = isMultiTouch = false;
  startPosition.reset();
  backMousePosition.reset();
}

void InputModel::Update() {
  const InputSystem& input = InputSystem::Of(engine());
  if (isMultiTouch) {
    if (input.touchCount() == 0) ResetParam();
    return;
  }
  if (input.touchCount() >= 2) {
    isMultiTouch = true;
    return;
  }
  const Vec2 pointer = input.primaryPosition();
  if (input.primaryDown() && RayCheck(pointer)) {
    beRay = true;
    if (!startPosition) startPosition = pointer;
    backMousePosition = pointer;
  }
  // The release frame is spared, since the click test below still needs beRay and isDrag.
  if (!input.primaryHeld() && !input.primaryUp()) ResetParam();
  if (beRay)
    if (const std::optional<Vec3> v = DragCheck(pointer)) {
      DragEvent.Invoke(*v);
      isDrag = true;
    }
  if (input.primaryUp()) {
    if (beRay && !isDrag) ClickEvent.Invoke();
    ResetParam();
  }
}

bool InputModel::RayCheck(Vec2 pointer) const {
  // A screen control under the pointer takes the press.
  if (InputSystem::Of(engine()).raycaster().Raycast(pointer).isValid()) return false;
  const Camera* camera = Camera::Main(engine());
  auto* raycaster = gameObject().GetComponent<ModelRaycaster>();
  if (!camera || !raycaster) return false;
  // One slot is enough, as only hit or no hit matters.
  std::array<ModelRaycastHit, 1> hit{};
  const Vec3 origin = camera->ScreenToWorldPoint(pointer, Screen::Of(engine()).size());
  return raycaster->Raycast(origin, {0, 0, -1}, hit) > 0;
}

std::optional<Vec3> InputModel::DragCheck(Vec2 pointer) {
  if (!backMousePosition || *backMousePosition == pointer) return std::nullopt;
  const Vec2 delta = pointer - *backMousePosition;
  // Moves on even below the threshold, so the first drag step carries just the latest movement and
  // the model does not jump by the whole distance.
  backMousePosition = pointer;
  // 400 * 0.034 makes 13.6 pixels from the start. Once isDrag is set the test is skipped, so
  // dragging back to the start still counts.
  if (!isDrag && startPosition && (pointer - *startPosition).Length() < kScreenDpi * TOLERANCE) return std::nullopt;
  const Camera* camera = Camera::Main(engine());
  const float screenHeight = Screen::Of(engine()).size().y;
  if (!camera || screenHeight <= 0) return std::nullopt;
  // orthographicSize is half the height of the view: at 4.8 and 1920 pixels, one pixel is 0.005
  // units.
  const float unit = 2 * camera->orthographicSize / screenHeight;
  return Vec3{delta.x * unit, delta.y * unit, 0};
}

}  // namespace nk
