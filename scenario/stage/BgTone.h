// The tones a story background can be shown in: its own colours, monotone or sepia. A toned
// picture is a copy of the pixels, made on a worker thread.
#pragma once

#include <memory>

#include "platform/canvas/PixelTexture.h"
#include "platform/canvas/Sprite.h"

namespace nk {

enum class BgTone { Normal, MonoTone, Sepia };

// A copy of picture in tone (the picture itself for Normal, or when it has no pixels).
SpritePtr ToneSprite(const SpritePtr& picture, BgTone tone);

}  // namespace nk
