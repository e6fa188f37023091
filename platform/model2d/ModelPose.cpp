/*
 * Tests a point against one drawable's deformed mesh, trying its box first and its triangles only
 * when the point is inside the box. The triangle indices come from the description and the
 * vertices from the pose, so both must belong to the same model.
 */
#include "platform/model2d/ModelPose.h"

#include "platform/model2d/ModelDescription.h"

namespace nk {
namespace {

float Cross(Vec2 a, Vec2 b, Vec2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

// Edges count as inside, whichever way the triangle winds.
bool InTriangle(Vec2 a, Vec2 b, Vec2 c, Vec2 p) {
  const float d1 = Cross(a, b, p), d2 = Cross(b, c, p), d3 = Cross(c, a, p);
  const bool negative = d1 < 0 || d2 < 0 || d3 < 0;
  const bool positive = d1 > 0 || d2 > 0 || d3 > 0;
  return !(negative && positive);
}

}  // namespace

bool ModelPose::Contains(const ModelDescription& description, int drawable, Vec2 point) const {
  const ModelDrawablePose& pose = drawables[static_cast<std::size_t>(drawable)];
  if (!pose.bounds.Contains(point)) return false;
  const ModelDrawableInfo& info = description.drawables()[static_cast<std::size_t>(drawable)];
  // The indices count from the drawable's own first vertex: index 2 with a first vertex of 100
  // reads vertices[102].
  const Vec2* v = vertices.data() + firstVertex[static_cast<std::size_t>(drawable)];
  for (std::size_t i = 0; i + 2 < info.indices.size(); i += 3)
    if (InTriangle(v[info.indices[i]], v[info.indices[i + 1]], v[info.indices[i + 2]], point)) return true;
  return false;
}

}  // namespace nk
