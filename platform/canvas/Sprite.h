// A sprite: a named picture (a texture, or a part of one) with its native size in UI
// units. Images hold sprites by shared handle; null is "no sprite".
#pragma once

#include <memory>
#include <string>

#include "platform/canvas/Rect.h"
#include "platform/canvas/Texture.h"

namespace nk {

struct Sprite {
  std::string name;
  Vec2 size;
  TexturePtr texture;

  static std::shared_ptr<const Sprite> Make(std::string name, Vec2 size, TexturePtr texture = nullptr) {
    return std::make_shared<const Sprite>(Sprite{std::move(name), size, std::move(texture)});
  }
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace nk
