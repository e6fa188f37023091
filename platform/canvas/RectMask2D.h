// Clips its subtree to its own rectangle: nothing of the subtree is drawn or hit outside
// it (the viewport of a scroll view).
#pragma once

#include "platform/canvas/RaycastFilter.h"
#include "platform/core/Component.h"

namespace nk {

class RectMask2D : public Cloneable<RectMask2D>, public RaycastFilter {
 public:
  bool IsRaycastLocationValid(Vec2 screenPoint) const override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace nk
