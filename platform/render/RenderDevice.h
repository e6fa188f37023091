// One SDL renderer and what it needs to live: the software renderer on a memory surface,
// SDL's GPU renderer on a hidden window of the offscreen video driver, or the renderer of
// a desktop window.
#pragma once

#include <SDL2/SDL.h>

#include <memory>
#include <string>

namespace nk {

// Software: SDL's software renderer; exact and the same on every machine, needs no
// display or GPU (tests compare its pictures). Accelerated: SDL's OpenGL renderer through
// EGL (on machines without a GPU, Mesa's llvmpipe), for speed.
enum class RenderBackend { Software, Accelerated };

class RenderDevice {
 public:
  // Draws into memory without a display. Accelerated falls back to Software when no GPU
  // renderer can start (said in the log); null, with the reason in error, when neither can.
  static std::unique_ptr<RenderDevice> CreateOffscreen(RenderBackend backend, std::string* error = nullptr);
  // The renderer of a window (vsync'd when the display allows), else its software one.
  static std::unique_ptr<RenderDevice> CreateForWindow(SDL_Window* window, std::string* error = nullptr);
  ~RenderDevice();
  RenderDevice(const RenderDevice&) = delete;
  RenderDevice& operator=(const RenderDevice&) = delete;

  SDL_Renderer* renderer() const { return renderer_; }
  RenderBackend backend() const { return backend_; }
  // SDL's name of the renderer ("software", "opengl", ...).
  std::string name() const;

 private:
  RenderDevice() = default;

  SDL_Renderer* renderer_ = nullptr;
  SDL_Surface* surface_ = nullptr;
  SDL_Window* hiddenWindow_ = nullptr;
  bool ownsVideo_ = false;
  RenderBackend backend_ = RenderBackend::Software;
};

}  // namespace nk
