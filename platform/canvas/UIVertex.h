// One vertex of a UI graphic's mesh, in the graphic's local coordinates.
#pragma once

#include "platform/core/Math.h"

namespace nk {

struct UIVertex {
  Vec3 position;
  Color color;
  Vec2 uv0;
  Vec3 normal{0, 0, -1};
  Vec3 tangent{1, 0, 0};
  bool operator==(const UIVertex&) const = default;
};

}  // namespace nk
