/*
 * Makes a texture that frames are drawn into, frees it with the object and reads it back as a
 * bitmap.
 */
#include "platform/render/RenderTarget.h"

#include "platform/core/Log.h"

namespace nk {

std::unique_ptr<RenderTarget> RenderTarget::Create(SDL_Renderer* renderer, int width, int height, std::string* error) {
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!texture) {
    if (error) *error = std::string("cannot make a render target: ") + SDL_GetError();
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return std::unique_ptr<RenderTarget>(new RenderTarget(renderer, texture, width, height));
}

RenderTarget::RenderTarget(SDL_Renderer* renderer, SDL_Texture* texture, int width, int height)
    : renderer_(renderer), texture_(texture), width_(width), height_(height) {}

RenderTarget::~RenderTarget() { SDL_DestroyTexture(texture_); }

Bitmap RenderTarget::ReadPixels() const {
  Bitmap out = Bitmap::Uninitialized(width_, height_);
  // SDL reads from whichever target is current, so the texture is bound for the read and the
  // earlier target is put back after it, on failure too.
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  SDL_SetRenderTarget(renderer_, texture_);
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.data(), static_cast<int>(out.stride())) != 0) {
    Log::Error("Render target: cannot read the pixels back: {}", SDL_GetError());
    // The bitmap began uninitialised, so a failed read hands back a newly made one of the same
    // size.
    out = Bitmap(width_, height_);
  }
  SDL_SetRenderTarget(renderer_, previous);
  return out;
}

}  // namespace nk
