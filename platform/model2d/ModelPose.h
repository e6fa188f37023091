// What one evaluation of a model's parameters gives: every drawable's deformed mesh in model
// space (units, y upward), its opacity, visibility and draw order, and the order in which
// the drawables are drawn. Read by the renderer and by the hit test.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/canvas/Rect.h"
#include "platform/core/Math.h"

namespace nk {

class ModelDescription;

struct ModelDrawablePose {
  float opacity = 1;
  bool visible = true;
  int order = 0;
  // The deformed mesh's box in model space; empty for a drawable with no vertices.
  Rect bounds;
};

class ModelPose {
 public:
  // Every drawable's vertices, drawable after drawable in file order.
  std::vector<Vec2> vertices;
  std::vector<std::uint32_t> firstVertex;
  std::vector<ModelDrawablePose> drawables;
  // Drawable indices, the one drawn first (the backmost) first.
  std::vector<int> drawOrder;

  // The point (model space) lies on one of the drawable's deformed triangles.
  bool Contains(const ModelDescription& description, int drawable, Vec2 point) const;
};

}  // namespace nk
