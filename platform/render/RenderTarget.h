// A texture of one SDL renderer that frames are drawn into, with the list of the last
// frame drawn there (so the next one redraws only what changed), read back as a bitmap.
#pragma once

#include <SDL2/SDL.h>

#include <memory>
#include <string>

#include "platform/canvas/Bitmap.h"
#include "platform/render/DrawList.h"

namespace nk {

class RenderTarget {
 public:
  // Null, with the reason in error, when the renderer cannot make a target of that size.
  static std::unique_ptr<RenderTarget> Create(SDL_Renderer* renderer, int width, int height, std::string* error = nullptr);
  ~RenderTarget();
  RenderTarget(const RenderTarget&) = delete;
  RenderTarget& operator=(const RenderTarget&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  SDL_Texture* texture() const { return texture_; }
  SDL_Renderer* renderer() const { return renderer_; }

  // The last frame drawn here; invalid until the first one, and after Invalidate.
  DrawList& lastFrame() { return last_; }
  bool hasLastFrame() const { return hasLast_; }
  void SetHasLastFrame() { hasLast_ = true; }
  // The next frame is drawn whole.
  void Invalidate() { hasLast_ = false; }

  // The pixels as they are now (the renderer's current target is kept).
  Bitmap ReadPixels() const;

 private:
  RenderTarget(SDL_Renderer* renderer, SDL_Texture* texture, int width, int height);

  SDL_Renderer* renderer_;
  SDL_Texture* texture_;
  int width_;
  int height_;
  DrawList last_;
  bool hasLast_ = false;
};

}  // namespace nk
