// A camera that draws canvases into a render texture instead of onto the screen. Each
// root canvas whose worldCamera is a live camera with a target texture is laid out on that
// texture as its screen and drawn there, over the camera's background colour; screen
// raycasts pass such canvases by. Without a target texture the canvas stays on the screen.
// A camera with a target texture also draws the world objects of the layers in its culling
// mask (layered models) that its orthographic view holds: a box centred on the camera's
// world position, orthographicSize high above and below it and as wide as the texture's
// aspect makes it. Canvases are drawn over them.
#pragma once

#include <cstdint>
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
  // World units from the view's centre to its top edge.
  float orthographicSize = 5;
  // Bit n selects layer n; every layer by default.
  std::uint32_t cullingMask = 0xFFFFFFFFu;
  bool Culls(int layer) const { return layer < 0 || layer > 31 || ((cullingMask >> layer) & 1u) == 0; }

  // The world point (z = the camera's) that its orthographic view shows at a point of a
  // screen of that size (pixels from the bottom left), for a camera drawing to the screen.
  Vec3 ScreenToWorldPoint(Vec2 screenPoint, Vec2 screenSize) const;
  // The screen point at which the view shows a world point.
  Vec2 WorldToScreenPoint(Vec3 worldPoint, Vec2 screenSize) const;
  // The scene's main camera: the first live camera that draws to the screen; null if none.
  static Camera* Main(Engine& engine);

  // Live and with a target texture.
  bool drawsToTexture() const { return targetTexture && isActiveAndEnabled() && !destroyed(); }

  std::string Describe() const override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace nk
