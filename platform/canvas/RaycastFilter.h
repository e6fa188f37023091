// A component that can refuse pointer hits at some points: a hit on a graphic counts only
// if every live filter on the graphic's object and on the objects above it lets the point
// through (screen coordinates).
#pragma once

#include "platform/core/Math.h"

namespace nk {

class RaycastFilter {
 public:
  virtual ~RaycastFilter() = default;
  virtual bool IsRaycastLocationValid(Vec2 screenPoint) const = 0;
};

}  // namespace nk
