#include "platform/render/TextureCache.h"

#include "platform/core/Log.h"

namespace nk {

TextureCache::~TextureCache() {
  for (auto& [key, entry] : entries_)
    if (entry.texture) SDL_DestroyTexture(entry.texture);
}

SDL_Texture* TextureCache::Get(const std::shared_ptr<PixelTexture>& texture) {
  if (!texture || texture->pixels().empty()) return nullptr;
  Entry& entry = entries_[texture.get()];
  // The same address for a new texture: the old one died since the last sweep.
  if (entry.owner.lock() != texture) {
    if (entry.texture) SDL_DestroyTexture(entry.texture);
    entry = Entry{texture};
  }
  if (entry.failed) return nullptr;
  if (!entry.texture && !Upload(*texture, entry)) {
    entry.failed = true;
    return nullptr;
  }
  const SDL_ScaleMode mode = texture->filterMode == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
  SDL_SetTextureScaleMode(entry.texture, mode);
  return entry.texture;
}

bool TextureCache::Upload(const PixelTexture& source, Entry& entry) {
  entry.texture =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, source.width(), source.height());
  if (!entry.texture) {
    Log::Error("Texture \"{}\" ({}x{}) cannot be drawn: {}", source.name(), source.width(), source.height(),
               SDL_GetError());
    return false;
  }
  SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
  SDL_UpdateTexture(entry.texture, nullptr, source.pixels().data(), source.width() * 4);
  return true;
}

void TextureCache::Sweep() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (!it->second.owner.expired()) {
      ++it;
      continue;
    }
    if (it->second.texture) SDL_DestroyTexture(it->second.texture);
    it = entries_.erase(it);
  }
}

}  // namespace nk
