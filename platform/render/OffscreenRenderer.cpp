/*
 * Keeps one render target at the size of the engine's screen, has the canvas renderer draw into
 * it, and copies pixels back out on request.
 */
#include "platform/render/OffscreenRenderer.h"

#include "platform/canvas/Screen.h"
#include "platform/core/Log.h"

namespace nk {

std::unique_ptr<OffscreenRenderer> OffscreenRenderer::Create(RenderBackend backend, std::string* error) {
  std::unique_ptr<OffscreenRenderer> out(new OffscreenRenderer());
  out->device_ = RenderDevice::CreateOffscreen(backend, error);
  if (!out->device_) return nullptr;
  out->canvas_ = CanvasRenderer::Create(out->device_->renderer(), error);
  if (!out->canvas_) return nullptr;
  return out;
}

OffscreenRenderer::~OffscreenRenderer() = default;

bool OffscreenRenderer::Render(Engine& engine) {
  const Screen& screen = Screen::Of(engine);
  // A size change replaces the target, and a failed creation leaves it null, so the next Render
  // tries again.
  if (!target_ || target_->width() != screen.width() || target_->height() != screen.height()) {
    std::string error;
    target_.reset();
    target_ = RenderTarget::Create(device_->renderer(), screen.width(), screen.height(), &error);
    if (!target_) {
      Log::Error("Offscreen rendering: {}", error);
      return false;
    }
  }
  return canvas_->Render(engine, *target_);
}

void OffscreenRenderer::Invalidate() {
  if (target_) target_->Invalidate();
}

Bitmap OffscreenRenderer::ReadPixels() const {
  if (!target_) return {};
  Bitmap pixels = target_->ReadPixels();
  // The screen is opaque; SDL's blending can leave its alpha a step short of full.
  for (std::size_t i = 3; i < pixels.byteSize(); i += 4) pixels.data()[i] = 255;
  return pixels;
}

// Reading goes through the renderer's current target, so the previous one is put back afterwards.
// The 4 is the pitch of a single RGBA pixel.
Rgba8 OffscreenRenderer::ReadPixel(int x, int y) const {
  if (!target_) return {};
  SDL_Renderer* renderer = device_->renderer();
  SDL_Texture* previous = SDL_GetRenderTarget(renderer);
  SDL_SetRenderTarget(renderer, target_->texture());
  const SDL_Rect one{x, y, 1, 1};
  Rgba8 pixel;
  SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
  SDL_SetRenderTarget(renderer, previous);
  pixel.a = 255;
  return pixel;
}

// Render's result is not needed: false can just mean that nothing changed, and the target then
// still holds the last picture.
Bitmap OffscreenRenderer::Capture(Engine& engine) {
  Render(engine);
  return ReadPixels();
}

}  // namespace nk
