// A flat picture standing in the world: a square of one world unit centred on its object,
// sized by the object's transform, showing a texture (white where it has none) tinted by a
// colour. A camera with a target texture draws it as it draws the layered models of its
// culling mask, over them.
#pragma once

#include <memory>

#include "platform/canvas/Texture.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace nk {

class WorldQuad final : public Cloneable<WorldQuad> {
 public:
  std::shared_ptr<Texture> texture;
  Color color = Color::White();
  // The render layer (0 to 31) that cameras select by their culling mask.
  int layer = 0;

  std::string Describe() const override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace nk
