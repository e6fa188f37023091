#include "platform/canvas/Camera.h"

#include <fmt/format.h>

namespace nk {

std::string Camera::Describe() const {
  if (!targetTexture) return "to the screen";
  return fmt::format("into \"{}\" {}x{}", targetTexture->name(), targetTexture->width(), targetTexture->height());
}

}  // namespace nk
