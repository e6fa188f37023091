/*
 * Start fixes the centre and limits of the swing; each Update then turns at a limit, steps by
 * frame time and writes the position back.
 */
#include "ui/widgets/VibrateController.h"

#include <algorithm>

#include "platform/canvas/RectTransform.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace nk {

namespace {

Vec3 LocalPosition(const GameObject& object) {
  if (const RectTransform* rect = RectTransform::Find(object)) return rect->localPosition();
  return object.transform().localPosition;
}

}  // namespace

void VibrateController::Start() {
  const Vec3 at = LocalPosition(gameObject());
  initPosition = vibrateType == VibrateType::vertical ? at.y : at.x;
  newPosition = initPosition;
  // Computed once, so later changes to vibrateRange have no effect; a negative range would break
  // std::clamp's min <= max precondition.
  minPosition = initPosition - vibrateRange;
  maxPosition = initPosition + vibrateRange;
}

void VibrateController::Update() {
  if (newPosition <= minPosition || newPosition >= maxPosition) directionToggle = !directionToggle;
  const float step = vibrateSpeed * engine().time().deltaTime;
  // Clamping lands exactly on the limit, so the next frame flips once and moves away; an unclamped
  // overshoot could keep flipping outside the range.
  newPosition = std::clamp(newPosition + (directionToggle ? step : -step), minPosition, maxPosition);
  const Vec3 position = vibrateType == VibrateType::vertical ? Vec3(0, newPosition, 0) : Vec3(newPosition, 0, 0);
  if (RectTransform* rect = RectTransform::Find(gameObject())) {
    rect->SetLocalPosition(position);
    return;
  }
  gameObject().transform().localPosition = position;
}

}  // namespace nk
