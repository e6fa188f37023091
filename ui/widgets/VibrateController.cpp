#include "ui/widgets/VibrateController.h"

#include <algorithm>

#include "platform/canvas/RectTransform.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace nk {

float VibrateController::Read() const {
  const Vec3 p = gameObject().transform().localPosition;
  if (const RectTransform* rect = RectTransform::Find(gameObject()))
    return vibrateType == VibrateType::vertical ? rect->anchoredPosition.y : rect->anchoredPosition.x;
  return vibrateType == VibrateType::vertical ? p.y : p.x;
}

void VibrateController::Write(float value) {
  if (RectTransform* rect = RectTransform::Find(gameObject())) {
    (vibrateType == VibrateType::vertical ? rect->anchoredPosition.y : rect->anchoredPosition.x) = value;
    return;
  }
  Vec3& p = gameObject().transform().localPosition;
  (vibrateType == VibrateType::vertical ? p.y : p.x) = value;
}

void VibrateController::Start() {
  initPosition = Read();
  newPosition = initPosition;
  minPosition = initPosition - vibrateRange;
  maxPosition = initPosition + vibrateRange;
}

void VibrateController::Update() {
  if (newPosition <= minPosition || newPosition >= maxPosition) directionToggle = !directionToggle;
  const float step = vibrateSpeed * engine().time().deltaTime;
  newPosition = std::clamp(newPosition + (directionToggle ? step : -step), minPosition, maxPosition);
  Write(newPosition);
}

}  // namespace nk
