// Shakes an element back and forth along one axis around where it stands at start, by
// vibrateRange either way at vibrateSpeed units a second. Its local position is set whole
// each frame: the other coordinates become 0, so it belongs on an element placed at its
// parent's pivot along them (an icon's own holder).
#pragma once

#include "platform/core/Component.h"

namespace nk {

class VibrateController final : public Component {
 public:
  enum class VibrateType { vertical = 0, horizontal = 1 };

  VibrateType vibrateType = VibrateType::vertical;
  float vibrateRange = 0;
  float vibrateSpeed = 0;
  float initPosition = 0, newPosition = 0, minPosition = 0, maxPosition = 0;
  // Moving up (or right) when set.
  bool directionToggle = false;

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace nk
