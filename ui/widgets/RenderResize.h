// A render-texture resolution tool: a camera draws into a texture of TextureSize times the
// ratio a slider gives, a raw image shows it, and moving the slider makes the texture again
// at the new size, so the picture can be judged at lower resolutions. Anti-aliasing (4
// samples or 1) and the filter (bilinear or point) follow their flags every frame.
#pragma once

#include "platform/canvas/Camera.h"
#include "platform/canvas/RawImage.h"
#include "platform/canvas/RenderTexture.h"
#include "platform/canvas/Slider.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace nk {

class RenderResize final : public Component {
 public:
  float RatioSize = 1;
  Ref<Camera> _trimCamera;
  Vec2 TextureSize{1080, 1920};
  Ref<RawImage> _ViewTex;
  bool _isAntiAlias = false;
  bool _isBilinear = false;
  Ref<Slider> slider;
  RenderTexturePtr _trimRenderTex;
  bool reset = false;
  float oldSize = 1;

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void CreateTexture();
  void ApplyQuality();
};

}  // namespace nk
