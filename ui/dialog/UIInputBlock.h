// One full-screen image that, while active, swallows every touch.
#pragma once

#include "foundation/scene/Singleton.h"
#include "platform/canvas/Image.h"
#include "platform/core/Ref.h"

namespace nk {

class UIInputBlock final : public Singleton<UIInputBlock> {
 public:
  Ref<Image> blockImage;

  // Whether the scene's block image is active; false without one.
  static bool IsActive(Engine& engine);
  static void SetActive(Engine& engine, bool active);
};

}  // namespace nk
