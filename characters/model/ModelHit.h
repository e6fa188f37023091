// Which part of a model a tap hit: on a frame in which the primary pointer is newly
// pressed, a ray from the main camera's world point under the pointer, raised by 60 on the
// vertical axis, along (0, 0, -1) against the model's raycastable drawables. The result
// holds until the next press; its tag is handed out once.
#pragma once

#include <array>
#include <string>

#include "platform/core/Component.h"
#include "platform/model2d/ModelRaycaster.h"

namespace nk {

class GameObject;

class ModelHit final : public Cloneable<ModelHit> {
 public:
  static constexpr float kRayLift = 60;

  ModelHit() = default;
  ModelHit(const ModelHit& other) : Cloneable(other) {}

  int hitCount = 0;
  bool tapFlag = false;

  // True while the last press hit the model.
  bool CharacterRayCheck(GameObject& model);
  // The tag of the front-most drawable hit by the last press, once; then the empty text.
  std::string GetResult();

 protected:
  void Start() override;

 private:
  std::array<ModelRaycastHit, 4> results_{};
};

}  // namespace nk
