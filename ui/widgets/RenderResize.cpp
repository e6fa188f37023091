/*
 * Renders a camera into a texture whose size follows a slider. Update compares the ratio with
 * oldSize and rebuilds the texture on a change, while CreateTexture hands the new one to both the
 * camera and the view.
 */
#include "ui/widgets/RenderResize.h"

#include <algorithm>
#include <memory>

namespace nk {

namespace {

constexpr int kDepthBits = 24;
constexpr int kAntiAliasSamples = 4;

// A side of TextureSize times the ratio, truncated; at least one pixel, so that a slider
// at 0 leaves a texture to draw into.
int Side(float size, float ratio) { return std::max(1, static_cast<int>(size * ratio)); }

}  // namespace

void RenderResize::Start() {
  oldSize = RatioSize;
  CreateTexture();
  if (Slider* s = slider.get()) {
    // The starting ratio becomes the slider's maximum, so the slider can reduce the resolution but
    // not raise it above the start.
    s->SetRange(s->minValue(), RatioSize);
    s->SetValue(RatioSize);
  }
}

void RenderResize::Update() {
  if (const Slider* s = slider.get()) RatioSize = s->value();
  if (RatioSize != oldSize) {
    if (_trimRenderTex) _trimRenderTex->Release();
    _trimRenderTex.reset();
    CreateTexture();
    oldSize = RatioSize;
  }
  ApplyQuality();
}

void RenderResize::OnDestroy() {
  if (_trimRenderTex) _trimRenderTex->Release();
}

void RenderResize::CreateTexture() {
  // A size of 1080 x 1920 at ratio 0.5 gives 540 x 960.
  _trimRenderTex =
      std::make_shared<RenderTexture>(Side(TextureSize.x, RatioSize), Side(TextureSize.y, RatioSize), kDepthBits);
  _trimRenderTex->useMipMap = false;
  // The sample count has to be set before Create allocates the texture.
  ApplyQuality();
  _trimRenderTex->Create();
  if (RawImage* view = _ViewTex.get()) view->SetTexture(_trimRenderTex);
  if (Camera* camera = _trimCamera.get()) camera->targetTexture = _trimRenderTex;
}

void RenderResize::ApplyQuality() {
  if (!_trimRenderTex) return;
  _trimRenderTex->antiAliasing = _isAntiAlias ? kAntiAliasSamples : 1;
  _trimRenderTex->filterMode = _isBilinear ? FilterMode::Bilinear : FilterMode::Point;
}

}  // namespace nk
