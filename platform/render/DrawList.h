// What one frame draws into one target, in drawing order: items of triangles (SDL
// vertices in target pixels, y downward) with their texture and clip rectangle. Comparing
// a frame's list with the previous one gives the regions whose pixels can differ, so only
// those are drawn again.
#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace nk {

class PixelTexture;

// A channel times another, both out of 255, rounded as the renderers modulate.
constexpr Uint8 Modulated(Uint8 a, Uint8 b) { return static_cast<Uint8>((a * b + 127) / 255); }

struct DrawItem {
  // Who the texture is, for comparing frames (null: untextured); the version moves when
  // its pixels change.
  const void* textureKey = nullptr;
  std::uint64_t textureVersion = 0;
  SDL_Texture* texture = nullptr;
  // None for opaque pictures (and colours) drawn at full alpha: a copy, cheaper than a blend.
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  // Nearest also where a linearly sampled picture lies one texel a pixel: the same pixels,
  // sampled cheaper.
  SDL_ScaleMode scaleMode = SDL_ScaleModeLinear;
  SDL_Rect clip{};
  int firstVertex = 0;
  int vertexCount = 0;
  // The vertices' bounding box inside the clip; never empty for a listed item.
  SDL_Rect bounds{};
  // The pixels it paints over completely, hiding what lies beneath (an upright opaque
  // rectangle's, inside the clip); empty for others.
  SDL_Rect cover{};
  // When set, drawn in its place with white vertices: a copy of the texture with the
  // vertices' one colour multiplied in (see TintedCopies).
  SDL_Texture* tinted = nullptr;
  // Set when the renderer draws the item itself into the target's pixels (see
  // TriangleRasteriser) from the picture's texels in memory, or untextured when null.
  bool rasterised = false;
  const PixelTexture* picture = nullptr;
};

class DrawList {
 public:
  // More separate regions than this are merged into their bounding box.
  static constexpr std::size_t kMaxRegions = 8;

  // Empties the list for a target of that size. Veils fold only into a target cleared to an
  // opaque colour: over see-through pixels a veil also adds to their alpha.
  void Clear(int targetWidth, int targetHeight, bool opaqueClear);
  std::vector<SDL_Vertex>& vertices() { return vertices_; }
  const std::vector<SDL_Vertex>& vertices() const { return vertices_; }
  const std::vector<DrawItem>& items() const { return items_; }

  // Lists the vertices from firstVertex to the end as one item; drops them when they lie
  // outside the clip or are all transparent. An opaque texture (or none) whose vertices are
  // all at full alpha is drawn without blending. A veil (translucent black over the whole
  // target, as behind dialogs) over an opaque clear is not listed but darkens the colours of
  // what was listed before, and the clear: the same pixels without a pass over the screen. False when not
  // listed.
  bool AddItem(const void* textureKey, std::uint64_t textureVersion, SDL_Texture* texture, bool opaqueTexture,
               SDL_ScaleMode scaleMode, const SDL_Rect& clip, int firstVertex);

  // How finely Damage compares two lists: by item, or also, for an item drawn alike in both
  // (texture, blend, sampling and clip), by its runs of six vertices (a quad, or two
  // triangles as renderers pair them), so that a text typed on gains its new glyph's box
  // and not its whole. VertexRuns holds for a renderer that draws an item cut by a clip as
  // it draws it whole there (a GPU's).
  enum class Detail { Items, VertexRuns };
  // The regions where a target drawn with before can differ from one drawn with after:
  // every pixel outside them is covered by the same items in the same order (and by the
  // same vertex runs of them, in detail).
  static std::vector<SDL_Rect> Damage(const DrawList& before, const DrawList& after, Detail detail = Detail::Items);

  // The first item worth drawing in region: the last one that covers it all (everything
  // under it is hidden), or 0; covered tells which.
  std::size_t FirstVisible(const SDL_Rect& region, bool* covered) const;

  // What veils left of the target's clear colour, out of 255.
  Uint8 shade() const { return shade_; }

  // The one colour of every vertex of item i, when they share one.
  std::optional<SDL_Color> OneColour(std::size_t i) const;
  void SetTinted(std::size_t i, SDL_Texture* copy) { items_[i].tinted = copy; }
  void SetRasterised(std::size_t i, const PixelTexture* picture) {
    items_[i].rasterised = true;
    items_[i].picture = picture;
  }

 private:
  // Translucent black of one alpha on a grid rectangle over the whole target, inside a clip
  // that is too (an opaque one covers instead).
  bool IsVeil(const SDL_Vertex* v, const SDL_Rect& rectangle, const SDL_Rect& clip) const;

  std::vector<SDL_Vertex> vertices_;
  std::vector<DrawItem> items_;
  SDL_Rect target_{};
  bool opaqueClear_ = false;
  Uint8 shade_ = 255;
};

}  // namespace nk
