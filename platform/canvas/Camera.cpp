#include "platform/canvas/Camera.h"

#include <fmt/format.h>

#include "platform/canvas/CanvasRegistry.h"

namespace nk {

std::string Camera::Describe() const {
  if (!targetTexture) return "to the screen";
  return fmt::format("into \"{}\" {}x{}", targetTexture->name(), targetTexture->width(), targetTexture->height());
}

void Camera::OnEnable() { CanvasRegistry::Of(engine()).AddCamera(*this); }

void Camera::OnDisable() { CanvasRegistry::Of(engine()).RemoveCamera(*this); }

}  // namespace nk
