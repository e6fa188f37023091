/*
 * A quad is listed with its engine's ModelSystem from OnEnable until OnDisable, which is how the
 * renderer comes to find it.
 */
#include "platform/model2d/WorldQuad.h"

#include <fmt/format.h>

#include "platform/core/GameObject.h"
#include "platform/model2d/ModelSystem.h"

namespace nk {

void WorldQuad::OnEnable() { ModelSystem::Of(engine()).Add(*this); }

void WorldQuad::OnDisable() { ModelSystem::Of(engine()).Remove(*this); }

std::string WorldQuad::Describe() const {
  return fmt::format("WorldQuad(layer {}, alpha {:.2f}, {})", layer, color.a, texture ? "textured" : "white");
}

}  // namespace nk
