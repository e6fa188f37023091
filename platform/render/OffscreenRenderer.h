// Draws an engine's screen into memory without a display, at the screen's size: the
// headless driver's screenshots, the rendering tests and the benchmarks.
#pragma once

#include <memory>
#include <string>

#include "platform/canvas/Bitmap.h"
#include "platform/render/CanvasRenderer.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/RenderTarget.h"

namespace nk {

class Engine;

class OffscreenRenderer {
 public:
  // Null, with the reason in error, when no renderer or no Japanese font can be had.
  static std::unique_ptr<OffscreenRenderer> Create(RenderBackend backend = RenderBackend::Software,
                                                   std::string* error = nullptr);
  ~OffscreenRenderer();

  // Draws one frame (only what changed since the last); true when any pixel was drawn.
  bool Render(Engine& engine);
  // The next frame is drawn whole.
  void Invalidate();
  // The screen as last drawn, opaque.
  Bitmap ReadPixels() const;
  // One pixel of it (from the top left); waits for a GPU renderer to finish the frame.
  Rgba8 ReadPixel(int x, int y) const;
  // Render, then ReadPixels.
  Bitmap Capture(Engine& engine);

  RenderDevice& device() { return *device_; }
  CanvasRenderer& canvas() { return *canvas_; }

 private:
  OffscreenRenderer() = default;

  // In this order, so the SDL textures go before their renderer.
  std::unique_ptr<RenderDevice> device_;
  std::unique_ptr<CanvasRenderer> canvas_;
  std::unique_ptr<RenderTarget> target_;
};

}  // namespace nk
