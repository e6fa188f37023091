// The SDL textures of one renderer for the canvas's in-memory textures (PixelTexture, whose
// pixels never change): uploaded on first use in the targets' pixel format (so copies need
// no conversion), freed once the canvas texture is gone. Whether a picture is opaque is
// noted at upload: opaque ones can be drawn without blending. A picture of one colour is
// not uploaded: it is drawn as that colour, a fill being far cheaper than a textured copy.
#pragma once

#include <SDL2/SDL.h>

#include <memory>
#include <optional>
#include <unordered_map>

#include "platform/canvas/Bitmap.h"
#include "platform/canvas/PixelTexture.h"
#include "platform/render/TintedCopies.h"

namespace nk {

class TextureCache {
 public:
  explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  struct Uploaded {
    // Null when the texture has no pixels or the renderer refuses it (logged once), or
    // when it is of one colour.
    SDL_Texture* texture = nullptr;
    bool opaque = false;
    // The one colour of every pixel, when set.
    std::optional<Rgba8> uniform;
    // How it is sampled where drawn scaled.
    SDL_ScaleMode scaleMode = SDL_ScaleModeLinear;
  };
  Uploaded Get(const std::shared_ptr<PixelTexture>& texture);
  // When set, a draw-only texture's pixels (PixelTexture::MarkDrawOnly) are freed once
  // uploaded: for a renderer whose textures live on the GPU and that is the only one to
  // draw them (the window's). Off by default.
  void SetDropsDrawOnlyPixels(bool on) { dropsDrawOnly_ = on; }
  // Whether every texel of the picture inside texels (clipped to it) is opaque; a part
  // asked for again is answered from memory. Not known (false) for a part of a picture
  // whose pixels were dropped: blending it draws the same.
  bool OpaqueIn(const PixelTexture& picture, SDL_Rect texels);
  // The picture uploaded for key (a PixelTexture) times tint (see TintedCopies); null when
  // key is no picture of this cache or no copy is due.
  SDL_Texture* Tinted(const void* key, Rgba8 tint, std::int64_t drawnPixels);
  // Frees the SDL textures of canvas textures that died, and the tinted copies that the last
  // frames did not ask for. Called once a frame, before it is built.
  void Sweep();
  std::size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    std::weak_ptr<PixelTexture> owner;
    SDL_Texture* texture = nullptr;
    bool opaque = false;
    std::optional<Rgba8> uniform;
    bool failed = false;
    TintedCopies tinted;
    // Parts of the picture found opaque or not, at most kMaxParts.
    std::vector<std::pair<SDL_Rect, bool>> parts;
  };
  static constexpr std::size_t kMaxParts = 64;
  bool Upload(const PixelTexture& source, Entry& entry);

  SDL_Renderer* renderer_;
  bool dropsDrawOnly_ = false;
  std::unordered_map<const PixelTexture*, Entry> entries_;
};

}  // namespace nk
