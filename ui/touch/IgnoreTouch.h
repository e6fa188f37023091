// A button that never takes a touch: as a raycast filter it reports every point as a miss,
// so touches reach whatever lies below it (its children included).
#pragma once

#include "platform/canvas/Button.h"
#include "platform/canvas/RaycastFilter.h"

namespace nk {

class IgnoreTouch final : public Cloneable<IgnoreTouch, Button>, public RaycastFilter {
 public:
  bool IsRaycastLocationValid(Vec2 /*screenPoint*/) const override { return false; }
};

}  // namespace nk
