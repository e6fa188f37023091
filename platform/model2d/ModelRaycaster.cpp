/*
 * Finds where a ray's line crosses the model's plane, carries that point into the model's own
 * space and tests it there against the drawables. The hits of one call share one distance and one
 * world position, since the model has a single plane.
 */
#include "platform/model2d/ModelRaycaster.h"

#include <cmath>

#include "platform/core/Affine2.h"
#include "platform/core/GameObject.h"
#include "platform/model2d/LayeredModel.h"
#include "platform/model2d/ModelDrawable.h"

namespace nk {

int ModelRaycaster::Raycast(Vec3 origin, Vec3 direction, std::span<ModelRaycastHit> results, float maxDistance) {
  LayeredModel* model = GetComponent<LayeredModel>();
  if (!model || results.empty() || direction.z == 0) return 0;
  float plane = 0;
  for (const GameObject* o = &gameObject(); o; o = o->parent()) plane += o->transform().localPosition.z;
  // A flat model is hit from either side: the ray counts as the line it lies on.
  const float along = (plane - origin.z) / direction.z;
  const Vec3 world = origin + direction * along;
  // With the plane at z 0, an origin at z -10 and a direction z of 2, along is 5 and so is the
  // distance.
  const float distance = std::abs(along);
  if (maxDistance >= 0 && distance > maxDistance) return 0;
  const Affine2 toWorld = Affine2::World(gameObject());
  // An object scaled to zero has no inverse to carry the point through, and nothing to hit.
  if (toWorld.Determinant() == 0) return 0;
  const Vec2 point = toWorld.Inverse().Apply(world.xy());

  const ModelPose& pose = model->pose();
  const auto& drawables = model->drawables();
  int count = 0;
  for (auto it = pose.drawOrder.rbegin(); it != pose.drawOrder.rend() && count < static_cast<int>(results.size()); ++it) {
    ModelDrawable* drawable = drawables[static_cast<std::size_t>(*it)];
    if (!drawable || !drawable->raycastable() || !drawable->gameObject().activeInHierarchy()) continue;
    if (!pose.drawables[static_cast<std::size_t>(*it)].visible) continue;
    if (!pose.Contains(model->description(), *it, point)) continue;
    results[static_cast<std::size_t>(count++)] = {drawable, distance, world};
  }
  return count;
}

}  // namespace nk
