// Shows a model through a picture of its own so the picture can fade as a whole: on its
// first enabling it moves the model up out of the way (60 world units for each FadeInOut
// of the engine), films it there with a camera of its own into a square render texture, and
// stands a quad showing that texture where the model stood. Every frame the quad follows the
// model's scale (four times it) and shows `opacity`. Nothing in the app adds one today.
#pragma once

#include <string>

#include "platform/canvas/RenderTexture.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace nk {

class Camera;
class WorldQuad;

class FadeInOut final : public Cloneable<FadeInOut> {
 public:
  // Side of the render texture in pixels.
  int renderSize = 2048;
  float opacity = 1;
  // World units the model is moved up, times the engine's running count of them.
  float transY = 60;

  WorldQuad* quad() const { return quad_.get(); }
  Camera* camera() const { return camera_.get(); }
  const RenderTexturePtr& texture() const { return texture_; }
  // The engine's FadeInOut components that have started and are not yet destroyed.
  static int RunningCount(Engine& engine);

  std::string Describe() const override;

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  RenderTexturePtr texture_;
  Ref<WorldQuad> quad_;
  Ref<Camera> camera_;
  bool counted_ = false;
};

}  // namespace nk
