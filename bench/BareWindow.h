// The window the window benchmarks set the app beside: a bare SDL window of the app's size,
// as WindowDriver opens it. Header only: each benchmark is one program.
#pragma once

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "app/driver/WindowDriver.h"
#include "platform/canvas/CanvasScaler.h"

namespace nk::bench {

// The window, or null (SDL_GetError says why) when there is no video or no window.
inline SDL_Window* OpenBareWindow() {
  if (!SDL_GetHint(SDL_HINT_VIDEODRIVER)) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return nullptr;
  const Vec2 reference = CanvasScaler::kDefaultReferenceResolution;
  SDL_Rect usable{0, 0, static_cast<int>(reference.x), static_cast<int>(reference.y)};
  SDL_GetDisplayUsableBounds(0, &usable);
  const float share = WindowDriver::kDisplayShare;
  const float scale = std::min({1.0f, usable.w * share / reference.x, usable.h * share / reference.y});
  return SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                          std::max(1, static_cast<int>(std::lround(reference.x * scale))),
                          std::max(1, static_cast<int>(std::lround(reference.y * scale))), SDL_WINDOW_ALLOW_HIGHDPI);
}

}  // namespace nk::bench
