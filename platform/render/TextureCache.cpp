#include "platform/render/TextureCache.h"

#include <cstdint>

#include "platform/core/Log.h"

namespace nk {

TextureCache::~TextureCache() {
  for (auto& [key, entry] : entries_)
    if (entry.texture) SDL_DestroyTexture(entry.texture);
}

TextureCache::Uploaded TextureCache::Get(const std::shared_ptr<PixelTexture>& texture) {
  if (!texture || texture->pixels().empty()) return {};
  Entry& entry = entries_[texture.get()];
  // The same address for a new texture: the old one died since the last sweep.
  if (entry.owner.lock() != texture) {
    if (entry.texture) SDL_DestroyTexture(entry.texture);
    entry = Entry{.owner = texture};
  }
  if (entry.failed) return {};
  if (!entry.texture && !entry.uniform && !Upload(*texture, entry)) {
    entry.failed = true;
    return {};
  }
  if (entry.uniform) return {nullptr, entry.opaque, entry.uniform, SDL_ScaleModeNearest};
  const SDL_ScaleMode mode = texture->filterMode == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
  return {entry.texture, entry.opaque, std::nullopt, mode};
}

bool TextureCache::Upload(const PixelTexture& source, Entry& entry) {
  entry.opaque = source.opaque();
  if (source.uniform()) {
    entry.uniform = source.uniform();
    return true;
  }
  entry.texture =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, source.width(), source.height());
  if (!entry.texture) {
    Log::Error("Texture \"{}\" ({}x{}) cannot be drawn: {}", source.name(), source.width(), source.height(),
               SDL_GetError());
    return false;
  }
  SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
  const auto rgba = source.pixels();
  PixelBytes argb;
  argb.resize(rgba.size());  // every byte written by the conversion
  const int pitch = source.width() * 4;
  SDL_ConvertPixels(source.width(), source.height(), SDL_PIXELFORMAT_RGBA32, rgba.data(), pitch,
                    SDL_PIXELFORMAT_ARGB8888, argb.data(), pitch);
  SDL_UpdateTexture(entry.texture, nullptr, argb.data(), pitch);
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
