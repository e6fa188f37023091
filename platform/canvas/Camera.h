// A camera that draws canvases into a render texture instead of onto the screen. Each
// root canvas whose worldCamera is a live camera with a target texture is laid out on that
// texture as its screen and drawn there, over the camera's background colour; screen
// raycasts pass such canvases by. Without a target texture the canvas stays on the screen.
#pragma once

#include <memory>
#include <string>

#include "platform/canvas/RenderTexture.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace nk {

class Camera : public Cloneable<Camera> {
 public:
  std::shared_ptr<RenderTexture> targetTexture;
  Color backgroundColor = Color::Clear();

  // Live and with a target texture.
  bool drawsToTexture() const { return targetTexture && isActiveAndEnabled() && !destroyed(); }

  std::string Describe() const override;
};

}  // namespace nk
