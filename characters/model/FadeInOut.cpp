/*
 * Replaces the model on screen by a quad that shows a filmed picture of it, so one alpha value
 * fades the whole. Start takes a place in the engine's count, borrows the texture, and builds the
 * quad and the camera that share it. Update then carries scale and opacity over to both, and
 * OnDestroy gives back the texture, the two helper objects and the place in the count.
 */
#include "characters/model/FadeInOut.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/canvas/Camera.h"
#include "platform/canvas/RenderTexturePool.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/model2d/WorldQuad.h"

namespace nk {
namespace {

// How many FadeInOut components of one engine run: each moves its model a step further up,
// so that no two cameras film the same place.
struct FadeInOutCount : PerEngine<FadeInOutCount> {
  explicit FadeInOutCount(Engine&) {}
  int running = 0;
};

constexpr int kDepthBits = 16;

}  // namespace

int FadeInOut::RunningCount(Engine& engine) { return FadeInOutCount::Of(engine).running; }

void FadeInOut::Start() {
  int& running = FadeInOutCount::Of(engine()).running;
  ++running;
  counted_ = true;
  // The count is raised before this, so the first component moves up by 60, not 0, and a third
  // running one by 180. transY itself is overwritten and from here on holds the final height.
  transY *= static_cast<float>(running);
  texture_ = RenderTexturePool::Of(engine()).GetTemporary(renderSize, renderSize, kDepthBits);

  GameObject& model = gameObject();
  // The quad stands beside the model, where the model stood.
  GameObject& quadObject = model.parent() ? model.parent()->AddChild(model.name() + "_Quad")
                                          : model.scene().CreateObject(model.name() + "_Quad");
  // Must be copied before the model is moved below, or the quad would stand at the filming place.
  quadObject.transform().localPosition = model.transform().localPosition;
  WorldQuad& quad = quadObject.AddComponent<WorldQuad>();
  quad.texture = texture_;
  quad_ = &quad;

  const Vec3 at = model.transform().localPosition;
  model.transform().localPosition = {0, transY + at.y, 0};
  GameObject& cameraObject = model.parent() ? model.parent()->AddChild(model.name() + "_Camera")
                                            : model.scene().CreateObject(model.name() + "_Camera");
  cameraObject.transform().localPosition = {0, transY, -10};
  Camera& camera = cameraObject.AddComponent<Camera>();
  camera.orthographicSize = 1;
  camera.targetTexture = texture_;
  camera_ = &camera;
  // Run at once so that the quad and the camera have their proper sizes before the first regular
  // update.
  Update();
}

// A scale of 1.5 gives a quad scale of 6 and an orthographicSize of 3. Keep the factors 4 and 2 in
// step, or the picture changes size against the model.
void FadeInOut::Update() {
  if (!quad_ || !camera_) return;
  const Vec3 scale = gameObject().transform().localScale;
  quad_->gameObject().transform().localScale = {scale.x * 4, scale.y * 4, scale.z * 4};
  camera_->orthographicSize = 2 * std::max(scale.x, scale.y);
  quad_->color = {1, 1, 1, std::clamp(opacity, 0.0f, 1.0f)};
}

void FadeInOut::OnDestroy() {
  RenderTexturePool::Of(engine()).ReleaseTemporary(texture_);
  texture_.reset();
  if (camera_) camera_->gameObject().Destroy();
  if (quad_) quad_->gameObject().Destroy();
  camera_ = nullptr;
  quad_ = nullptr;
  // counted_ is set only in Start, so a component destroyed before it started does not lower the
  // count.
  if (counted_) --FadeInOutCount::Of(engine()).running;
  counted_ = false;
}

std::string FadeInOut::Describe() const {
  return fmt::format("FadeInOut(opacity {:.2f}, {} px, {} up)", opacity, renderSize, transY);
}

}  // namespace nk
