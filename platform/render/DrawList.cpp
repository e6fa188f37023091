#include "platform/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace nk {

namespace {

bool SameVertices(const DrawList& a, const DrawItem& x, const DrawList& b, const DrawItem& y) {
  return std::memcmp(a.vertices().data() + x.firstVertex, b.vertices().data() + y.firstVertex,
                     sizeof(SDL_Vertex) * static_cast<std::size_t>(x.vertexCount)) == 0;
}

bool SameItem(const DrawList& a, const DrawItem& x, const DrawList& b, const DrawItem& y) {
  return x.textureKey == y.textureKey && x.textureVersion == y.textureVersion && x.texture == y.texture &&
         x.blend == y.blend && SDL_RectEquals(&x.clip, &y.clip) && x.vertexCount == y.vertexCount && SameVertices(a, x, b, y);
}

// Adds a region, merging it with those it overlaps; past the limit everything becomes one.
void AddRegion(std::vector<SDL_Rect>& regions, SDL_Rect r) {
  for (bool merged = true; merged;) {
    merged = false;
    for (auto it = regions.begin(); it != regions.end(); ++it) {
      if (!SDL_HasIntersection(&*it, &r)) continue;
      SDL_UnionRect(&*it, &r, &r);
      regions.erase(it);
      merged = true;
      break;
    }
  }
  regions.push_back(r);
  if (regions.size() <= DrawList::kMaxRegions) return;
  SDL_Rect all = regions[0];
  for (const SDL_Rect& x : regions) SDL_UnionRect(&all, &x, &all);
  regions.assign(1, all);
}

}  // namespace

void DrawList::Clear() {
  vertices_.clear();
  items_.clear();
}

bool DrawList::AddItem(const void* textureKey, std::uint64_t textureVersion, SDL_Texture* texture, bool opaqueTexture,
                       const SDL_Rect& clip, int firstVertex) {
  const int count = static_cast<int>(vertices_.size()) - firstVertex;
  float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
  bool visible = false;
  bool opaque = opaqueTexture;
  for (int i = firstVertex; i < firstVertex + count; ++i) {
    const SDL_Vertex& v = vertices_[static_cast<std::size_t>(i)];
    minX = std::min(minX, v.position.x);
    minY = std::min(minY, v.position.y);
    maxX = std::max(maxX, v.position.x);
    maxY = std::max(maxY, v.position.y);
    visible = visible || v.color.a != 0;
    opaque = opaque && v.color.a == 255;
  }
  if (count < 3 || !visible) {
    vertices_.resize(static_cast<std::size_t>(firstVertex));
    return false;
  }
  // Whole pixels that the triangles can touch.
  const int x0 = static_cast<int>(std::floor(minX)), y0 = static_cast<int>(std::floor(minY));
  const SDL_Rect box{x0, y0, static_cast<int>(std::ceil(maxX)) - x0 + 1, static_cast<int>(std::ceil(maxY)) - y0 + 1};
  SDL_Rect bounds;
  if (!SDL_IntersectRect(&box, &clip, &bounds)) {
    vertices_.resize(static_cast<std::size_t>(firstVertex));
    return false;
  }
  items_.push_back({textureKey, textureVersion, texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND, clip,
                    firstVertex, count, bounds});
  return true;
}

std::vector<SDL_Rect> DrawList::Damage(const DrawList& before, const DrawList& after) {
  std::vector<SDL_Rect> regions;
  const auto& b = before.items_;
  const auto& a = after.items_;
  if (a.size() == b.size()) {
    // Items in place: only those that changed count.
    for (std::size_t i = 0; i < a.size(); ++i) {
      if (SameItem(before, b[i], after, a[i])) continue;
      AddRegion(regions, b[i].bounds);
      AddRegion(regions, a[i].bounds);
    }
    return regions;
  }
  // Items came or went: what lies between the common start and the common end.
  std::size_t prefix = 0;
  while (prefix < a.size() && prefix < b.size() && SameItem(before, b[prefix], after, a[prefix])) ++prefix;
  std::size_t suffix = 0;
  while (suffix < a.size() - prefix && suffix < b.size() - prefix &&
         SameItem(before, b[b.size() - 1 - suffix], after, a[a.size() - 1 - suffix]))
    ++suffix;
  for (std::size_t i = prefix; i < b.size() - suffix; ++i) AddRegion(regions, b[i].bounds);
  for (std::size_t i = prefix; i < a.size() - suffix; ++i) AddRegion(regions, a[i].bounds);
  return regions;
}

}  // namespace nk
