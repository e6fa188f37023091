// The hit test of a layered model: a ray against its raycastable drawables as last
// deformed, in world space. The models are flat, facing along z: a ray meets the model's
// plane where the line it lies on does (so a ray that points away from the plane hits it
// too), and one along the plane meets nothing. The hits come front-most first, in reverse
// draw order.
#pragma once

#include <span>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace nk {

class ModelDrawable;

struct ModelRaycastHit {
  ModelDrawable* drawable = nullptr;
  // Along the ray, in its direction's units, to the model's plane.
  float distance = 0;
  Vec3 worldPosition;
};

class ModelRaycaster final : public Cloneable<ModelRaycaster> {
 public:
  // Fills results with up to its size of hits; returns how many. maxDistance < 0: no limit.
  int Raycast(Vec3 origin, Vec3 direction, std::span<ModelRaycastHit> results, float maxDistance = -1);
};

}  // namespace nk
