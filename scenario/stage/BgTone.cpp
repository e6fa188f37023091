/*
 * Makes a recoloured copy of a sprite by reducing each pixel to its brightness and tinting that.
 * The source pixels are only read, and name, size and border carry over, the name with a suffix
 * for the tone.
 */
#include "scenario/stage/BgTone.h"

#include <algorithm>
#include <vector>

namespace nk {

SpritePtr ToneSprite(const SpritePtr& picture, BgTone tone) {
  if (tone == BgTone::Normal || !picture) return picture;
  const auto* pixels = dynamic_cast<const PixelTexture*>(picture->texture.get());
  if (!pixels) return picture;
  const std::span<const std::uint8_t> in = pixels->pixels();
  std::vector<std::uint8_t> out(in.begin(), in.end());
  // Four bytes a pixel; the fourth is left as copied, so transparency survives.
  for (std::size_t i = 0; i + 3 < out.size(); i += 4) {
    const float r = out[i], g = out[i + 1], b = out[i + 2];
    const float y = 0.299f * r + 0.587f * g + 0.114f * b;
    if (tone == BgTone::MonoTone) {
      out[i] = out[i + 1] = out[i + 2] = static_cast<std::uint8_t>(std::clamp(y, 0.0f, 255.0f));
      continue;
    }
    // A y of 100 becomes 127, 103, 74. Bright pixels pass 255 in red (y 240 gives 276.8), hence
    // the clamp before the cast.
    out[i] = static_cast<std::uint8_t>(std::clamp(y * 1.07f + 20, 0.0f, 255.0f));
    out[i + 1] = static_cast<std::uint8_t>(std::clamp(y * 0.95f + 8, 0.0f, 255.0f));
    out[i + 2] = static_cast<std::uint8_t>(std::clamp(y * 0.74f, 0.0f, 255.0f));
  }
  const char* suffix = tone == BgTone::MonoTone ? "_mono" : "_sepia";
  auto texture = std::make_shared<PixelTexture>(pixels->name() + suffix, pixels->width(), pixels->height(), std::move(out));
  return Sprite::Make(picture->name + suffix, picture->size, std::move(texture), picture->border);
}

}  // namespace nk
