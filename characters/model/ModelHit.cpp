/*
 * Casts one ray for each new press and keeps the outcome in hitCount, tapFlag and results_.
 * CharacterRayCheck has to run in the frame of the press, and GetResult then reads the first
 * stored hit.
 */
#include "characters/model/ModelHit.h"

#include "platform/canvas/Camera.h"
#include "platform/canvas/Screen.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/InputSystem.h"
#include "platform/model2d/ModelDrawable.h"

namespace nk {

void ModelHit::Start() { tapFlag = false; }

bool ModelHit::CharacterRayCheck(GameObject& model) {
  const InputSystem& input = InputSystem::Of(engine());
  if (!input.primaryDown()) return tapFlag;
  // Cleared before the early return, so a press without a camera or raycaster counts as a miss
  // instead of repeating the last hit.
  tapFlag = false;
  hitCount = 0;
  const Camera* camera = Camera::Main(engine());
  ModelRaycaster* raycaster = model.GetComponent<ModelRaycaster>();
  if (!camera || !raycaster) return tapFlag;
  const Vec3 origin = camera->ScreenToWorldPoint(input.primaryPosition(), Screen::Of(engine()).size()) + Vec3(0, kRayLift, 0);
  hitCount = raycaster->Raycast(origin, {0, 0, -1}, results_);
  tapFlag = hitCount > 0;
  return tapFlag;
}

std::string ModelHit::GetResult() {
  if (hitCount <= 0) return {};
  // Spends the hit for later calls; tapFlag stays true until the next press.
  hitCount = 0;
  return results_[0].drawable ? results_[0].drawable->tag() : std::string();
}

}  // namespace nk
