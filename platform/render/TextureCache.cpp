/*
 * Keeps one entry per picture, found by the picture's address, with a weak pointer to tell whether
 * that address still means the same picture. Get makes the entry and uploads on first use;
 * OpaqueIn and Tinted only add to an entry that Get has made. The cache owns the textures it hands
 * out, and Sweep destroys those whose picture has died, so callers should ask again each frame
 * instead of keeping them.
 */
#include "platform/render/TextureCache.h"

#include <cstdint>

#include "platform/core/Log.h"

namespace nk {

// Must run while the renderer still exists, since SDL destroys a renderer's textures along with
// it. The tinted copies are freed by their own destructor.
TextureCache::~TextureCache() {
  for (auto& [key, entry] : entries_)
    if (entry.texture) SDL_DestroyTexture(entry.texture);
}

TextureCache::Uploaded TextureCache::Get(const std::shared_ptr<PixelTexture>& texture) {
  if (!texture) return {};
  auto found = entries_.find(texture.get());
  // The same address for a new texture: the old one died since the last sweep.
  if (found != entries_.end() && found->second.owner.lock() != texture) {
    if (found->second.texture) SDL_DestroyTexture(found->second.texture);
    // Erasing the entry also forgets the dead picture's remembered parts and tinted copies, which
    // would be wrong for the new one.
    entries_.erase(found);
    found = entries_.end();
  }
  if (found == entries_.end()) {
    // No entry is made here, so a picture without pixels is looked at afresh on the next call.
    if (texture->pixels().empty()) return {};
    found = entries_.emplace(texture.get(), Entry{.owner = texture}).first;
  }
  Entry& entry = found->second;
  if (entry.failed) return {};
  if (!entry.texture && !entry.uniform) {
    if (texture->pixels().empty() || !Upload(*texture, entry)) {
      // Remembered so that a refused picture is neither tried nor logged again on later frames.
      entry.failed = true;
      return {};
    }
    // Only after the upload, which reads these pixels. A picture of one colour has no texture and
    // keeps them.
    if (dropsDrawOnly_ && entry.texture && texture->drawOnly()) texture->DropPixels();
  }
  if (entry.uniform) return {nullptr, entry.opaque, entry.uniform, SDL_ScaleModeNearest};
  // Read on each call and not kept in the entry, so a changed filterMode counts from the next
  // draw.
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

bool TextureCache::OpaqueIn(const PixelTexture& picture, SDL_Rect texels) {
  if (picture.opaque()) return true;
  const SDL_Rect whole{0, 0, picture.width(), picture.height()};
  if (!SDL_IntersectRect(&texels, &whole, &texels)) return false;
  // The whole picture is already known not to be opaque from the first test.
  if (SDL_RectEquals(&texels, &whole)) return false;
  auto entry = entries_.find(&picture);
  if (entry != entries_.end())
    for (const auto& [part, opaque] : entry->second.parts)
      if (SDL_RectEquals(&part, &texels)) return opaque;
  const auto rgba = picture.pixels();
  if (rgba.empty()) return false;
  // The AND of all alphas stays 255 only while each is 255, and the scan stops after the first row
  // that has a lower one.
  std::uint8_t alphas = 255;
  for (int y = texels.y; y < texels.y + texels.h && alphas == 255; ++y) {
    const std::uint8_t* row = rgba.data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(whole.w) + static_cast<std::size_t>(texels.x)) * 4;
    for (int x = 0; x < texels.w; ++x) alphas &= row[static_cast<std::size_t>(x) * 4 + 3];
  }
  const bool opaque = alphas == 255;
  // With the list full or no entry made, the answer is still right and is merely worked out again
  // next time.
  if (entry != entries_.end() && entry->second.parts.size() < kMaxParts) entry->second.parts.emplace_back(texels, opaque);
  return opaque;
}

SDL_Texture* TextureCache::Tinted(const void* key, Rgba8 tint, std::int64_t drawnPixels) {
  // The key serves only as an address to look up and is not read through, so it may belong to a
  // dead picture.
  auto it = entries_.find(static_cast<const PixelTexture*>(key));
  if (it == entries_.end() || !it->second.texture) return nullptr;
  const std::shared_ptr<PixelTexture> source = it->second.owner.lock();
  if (!source) return nullptr;
  const int width = source->width(), height = source->height();
  // The revision is a constant 0 because a picture's pixels never change, so each copy is filled
  // once.
  return it->second.tinted.Get(renderer_, width, height, 0, tint, drawnPixels,
                               [&](std::uint32_t* out, int pitch, Rgba8 t) {
                                 TintRgba(source->pixels().data(), width, height, out, pitch, t);
                               });
}

void TextureCache::Sweep() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (!it->second.owner.expired()) {
      it->second.tinted.NextFrame();
      ++it;
      continue;
    }
    if (it->second.texture) SDL_DestroyTexture(it->second.texture);
    it = entries_.erase(it);
  }
}

}  // namespace nk
