// A sprite: a named picture (a texture) with its native size in UI units, and the border
// that a sliced image keeps unstretched (in UI units from each edge). Images hold sprites
// by shared handle; null is "no sprite".
#pragma once

#include <memory>
#include <string>

#include "platform/canvas/Rect.h"
#include "platform/canvas/Texture.h"

namespace nk {

struct SpriteBorder {
  float left = 0, bottom = 0, right = 0, top = 0;
  constexpr bool operator==(const SpriteBorder&) const = default;
  constexpr bool none() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
};

struct Sprite {
  std::string name;
  Vec2 size;
  TexturePtr texture;
  SpriteBorder border;

  static std::shared_ptr<const Sprite> Make(std::string name, Vec2 size, TexturePtr texture = nullptr,
                                            SpriteBorder border = {}) {
    return std::make_shared<const Sprite>(Sprite{std::move(name), size, std::move(texture), border});
  }
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace nk
