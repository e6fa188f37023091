/*
 * Converts between screen pixels and world units for an orthographic view, and enters the camera
 * in the engine's registry while it is enabled. The two conversions undo each other in x and y,
 * using only the camera's world translation.
 */
#include "platform/canvas/Camera.h"

#include <fmt/format.h>

#include "platform/canvas/CanvasRegistry.h"
#include "platform/core/Affine2.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace nk {

std::string Camera::Describe() const {
  if (!targetTexture) return "to the screen";
  return fmt::format("into \"{}\" {}x{}", targetTexture->name(), targetTexture->width(), targetTexture->height());
}

Vec3 Camera::ScreenToWorldPoint(Vec2 screenPoint, Vec2 screenSize) const {
  const Affine2 world = Affine2::World(gameObject());
  float z = 0;
  // Depth is the plain sum of local z values up the parents, because the 2D transform carries
  // none.
  for (const GameObject* o = &gameObject(); o; o = o->parent()) z += o->transform().localPosition.z;
  if (!(screenSize.y > 0)) return {world.tx, world.ty, z};
  // With orthographicSize 5 and a 1000 pixel high screen, a pixel is 0.01 units.
  const float unitsPerPixel = 2 * orthographicSize / screenSize.y;
  return {world.tx + (screenPoint.x - screenSize.x / 2) * unitsPerPixel,
          world.ty + (screenPoint.y - screenSize.y / 2) * unitsPerPixel, z};
}

Vec2 Camera::WorldToScreenPoint(Vec3 worldPoint, Vec2 screenSize) const {
  const Affine2 world = Affine2::World(gameObject());
  // Avoids dividing by zero; every point then maps to the screen centre.
  if (!(orthographicSize > 0)) return screenSize / 2;
  const float pixelsPerUnit = screenSize.y / (2 * orthographicSize);
  return {screenSize.x / 2 + (worldPoint.x - world.tx) * pixelsPerUnit, screenSize.y / 2 + (worldPoint.y - world.ty) * pixelsPerUnit};
}

Camera* Camera::Main(Engine& engine) {
  for (Camera* camera : CanvasRegistry::Of(engine).Cameras())
    if (!camera->targetTexture) return camera;
  return nullptr;
}

void Camera::OnEnable() { CanvasRegistry::Of(engine()).AddCamera(*this); }

void Camera::OnDisable() { CanvasRegistry::Of(engine()).RemoveCamera(*this); }

}  // namespace nk
