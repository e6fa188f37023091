/*
 * Creates the SDL renderer the rest draws with, for a window or without a display, and owns what
 * it needs to exist. Both creation paths try the GPU first when it applies and fall back to
 * software with a warning. Only when software fails too do they return null with a reason. The
 * destructor undoes whichever parts were made.
 */
#include "platform/render/RenderDevice.h"

#include "platform/core/Log.h"

namespace nk {

namespace {

// Starts SDL's video on the offscreen driver unless a front-end started it already (then
// its driver serves).
bool StartOffscreenVideo() {
  // SDL counts the starts of a subsystem, so this one too needs its own quit, which ownsVideo_
  // records.
  if (SDL_WasInit(SDL_INIT_VIDEO)) return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  const char* previous = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  // Copied because setting the hint may free the string SDL returned. Restoring it keeps a video
  // start made later from being forced offscreen.
  const std::string saved = previous ? previous : "";
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  SDL_SetHint(SDL_HINT_VIDEODRIVER, saved.empty() ? nullptr : saved.c_str());
  return started;
}

}  // namespace

std::unique_ptr<RenderDevice> RenderDevice::CreateOffscreen(RenderBackend backend, std::string* error) {
  std::unique_ptr<RenderDevice> device(new RenderDevice());
  if (backend == RenderBackend::Accelerated) {
    if (StartOffscreenVideo()) {
      device->ownsVideo_ = true;
      device->hiddenWindow_ = SDL_CreateWindow("nukurin offscreen", 0, 0, 16, 16, SDL_WINDOW_HIDDEN);
      if (device->hiddenWindow_)
        device->renderer_ =
            SDL_CreateRenderer(device->hiddenWindow_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    }
    if (device->renderer_) {
      device->backend_ = RenderBackend::Accelerated;
      return device;
    }
    Log::Warning("Render: no GPU renderer offscreen ({}); drawing with the software one", SDL_GetError());
    // Replacing the device destroys the hidden window and gives back the video start before
    // software drawing begins. The warning comes first, as this cleanup could change SDL's error
    // text.
    device.reset(new RenderDevice());
  }
  // A software renderer needs a surface to exist; one pixel will do, since offscreen frames go to
  // a separate target.
  device->surface_ = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888);
  if (device->surface_) device->renderer_ = SDL_CreateSoftwareRenderer(device->surface_);
  if (!device->renderer_) {
    if (error) *error = std::string("SDL's software renderer does not start: ") + SDL_GetError();
    return nullptr;
  }
  return device;
}

// The window stays the caller's: it is not kept here, and the destructor leaves it alone.
std::unique_ptr<RenderDevice> RenderDevice::CreateForWindow(SDL_Window* window, std::string* error) {
  std::unique_ptr<RenderDevice> device(new RenderDevice());
  device->renderer_ =
      SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
  if (device->renderer_) {
    device->backend_ = RenderBackend::Accelerated;
    return device;
  }
  Log::Warning("Render: no GPU renderer for the window ({}); drawing with the software one", SDL_GetError());
  device->renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
  if (!device->renderer_) {
    if (error) *error = std::string("no renderer for the window: ") + SDL_GetError();
    return nullptr;
  }
  return device;
}

// The renderer goes before the surface or window it draws on, and video goes last, after the
// window that depends on it.
RenderDevice::~RenderDevice() {
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
  if (hiddenWindow_) SDL_DestroyWindow(hiddenWindow_);
  if (ownsVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::string RenderDevice::name() const {
  SDL_RendererInfo info;
  if (!renderer_ || SDL_GetRendererInfo(renderer_, &info) != 0) return "none";
  return info.name;
}

}  // namespace nk
