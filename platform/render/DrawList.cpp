/*
 * Gathers a frame's triangles as items over one shared vertex array, then compares two finished
 * lists to find the rectangles that need redrawing. After Clear, a caller appends an item's
 * vertices and calls AddItem with the index where they began. AddItem either lists the run or cuts
 * it off the array, and picks cheaper blending and sampling where the picture stays the same.
 * FirstVisible and Damage then work from the bounds and covers recorded there.
 */
#include "platform/render/DrawList.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace nk {

namespace {

// Reads x's vertex count from both lists, so the counts must already be known to be equal. The
// comparison is bytewise: 0.0 and -0.0 differ, which costs only a redraw.
bool SameVertices(const DrawList& a, const DrawItem& x, const DrawList& b, const DrawItem& y) {
  return std::memcmp(a.vertices().data() + x.firstVertex, b.vertices().data() + y.firstVertex,
                     sizeof(SDL_Vertex) * static_cast<std::size_t>(x.vertexCount)) == 0;
}

bool SameItem(const DrawList& a, const DrawItem& x, const DrawList& b, const DrawItem& y) {
  return x.textureKey == y.textureKey && x.textureVersion == y.textureVersion && x.texture == y.texture &&
         x.blend == y.blend && x.scaleMode == y.scaleMode && SDL_RectEquals(&x.clip, &y.clip) && x.vertexCount == y.vertexCount && SameVertices(a, x, b, y);
}

// Adds a region, merging it with those it overlaps; past the limit everything becomes one.
void AddRegion(std::vector<SDL_Rect>& regions, SDL_Rect r) {
  // Each merge restarts the scan, because the grown rectangle may reach a region already passed.
  // With {0,0,10,10} and {5,20,25,10} stored, adding {20,5,5,20} misses the first, joins the
  // second into {5,5,25,25}, and that now overlaps the first. The stored regions therefore stay
  // disjoint.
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

// Whether the two triangles make an upright rectangle on whole pixels from (minX, minY) to
// (maxX, maxY): each leaves out one of its corners, the two opposite. Rectangles off the
// pixel grid do not count: renderers round their edges differently.
bool GridRectangle(const SDL_Vertex* v, float minX, float minY, float maxX, float maxY) {
  // Below 2^24 a float holds every integer exactly, so the later casts to int lose nothing. NaN
  // and infinity fail here too.
  auto whole = [](float f) { return f == std::floor(f) && std::abs(f) < (1 << 24); };
  if (!(minX < maxX && minY < maxY) || !whole(minX) || !whole(minY) || !whole(maxX) || !whole(maxY)) return false;
  auto corner = [&](const SDL_Vertex& p) {
    // Exact comparison works because the limits were taken from these same vertices. Corners are
    // numbered 0 and 1 along minY, 2 and 3 along maxY.
    const int cx = p.position.x == minX ? 0 : p.position.x == maxX ? 1 : -1;
    const int cy = p.position.y == minY ? 0 : p.position.y == maxY ? 1 : -1;
    return cx < 0 || cy < 0 ? -1 : cy * 2 + cx;
  };
  int missing[2];
  for (int t = 0; t < 2; ++t) {
    unsigned seen = 0;
    for (int k = 0; k < 3; ++k) {
      const int c = corner(v[t * 3 + k]);
      // A vertex off the corners, or a corner used twice by one triangle, rules the rectangle out.
      if (c < 0 || (seen & (1u << c))) return false;
      seen |= 1u << c;
    }
    // Three distinct corners leave one bit clear: corners 0, 1 and 2 give 0111, so the missing one
    // is 3.
    missing[t] = std::countr_zero(~seen & 0xFu);
  }
  // Opposite corners are 0 with 3 and 1 with 2, and only those pairs XOR to 3. Any other pair
  // would leave part of the rectangle uncovered.
  return (missing[0] ^ missing[1]) == 3;
}

// Whether a grid rectangle shows its texture one texel a pixel, unturned and unmirrored,
// texel edges on pixel edges: there nearest sampling gives what linear sampling gives.
bool TexelExact(const SDL_Vertex* v, float minX, float minY, int width, int height) {
  constexpr float kTolerance = 1.0f / 1024;
  const SDL_Vertex* origin = v;
  for (int k = 0; k < 6; ++k)
    if (v[k].position.x == minX && v[k].position.y == minY) origin = &v[k];
  // Texture coordinates are scaled to texels, so the tolerance is a fraction of a texel. The texel
  // at the minimum corner must start on a whole number.
  const float u0 = origin->tex_coord.x * static_cast<float>(width), v0 = origin->tex_coord.y * static_cast<float>(height);
  if (std::abs(u0 - std::round(u0)) > kTolerance || std::abs(v0 - std::round(v0)) > kTolerance) return false;
  for (int k = 0; k < 6; ++k) {
    const float du = v[k].tex_coord.x * static_cast<float>(width) - u0;
    const float dv = v[k].tex_coord.y * static_cast<float>(height) - v0;
    // Moving 32 pixels right must move 32 texels right. A mirrored picture gives -32 and a
    // half-size one 64, so both fail.
    if (std::abs(du - (v[k].position.x - minX)) > kTolerance || std::abs(dv - (v[k].position.y - minY)) > kTolerance)
      return false;
  }
  return true;
}

// The whole pixels that triangles spanning (minX, minY) to (maxX, maxY) can touch.
SDL_Rect PixelBox(float minX, float minY, float maxX, float maxY) {
  // The extra one leaves a pixel to spare at the far edges: 10.2 to 20.5 gives x 10 and width 12,
  // pixels 10 to 21.
  const int x0 = static_cast<int>(std::floor(minX)), y0 = static_cast<int>(std::floor(minY));
  return {x0, y0, static_cast<int>(std::ceil(maxX)) - x0 + 1, static_cast<int>(std::ceil(maxY)) - y0 + 1};
}

// Adds to box the pixels inside clip that count vertices can touch.
void AddTouched(SDL_Rect& box, const SDL_Vertex* v, int count, const SDL_Rect& clip) {
  if (count <= 0) return;
  float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
  for (int k = 0; k < count; ++k) {
    minX = std::min(minX, v[k].position.x), maxX = std::max(maxX, v[k].position.x);
    minY = std::min(minY, v[k].position.y), maxY = std::max(maxY, v[k].position.y);
  }
  const SDL_Rect touched = PixelBox(minX, minY, maxX, maxY);
  SDL_Rect inside;
  if (!SDL_IntersectRect(&touched, &clip, &inside)) return;
  if (box.w <= 0 || box.h <= 0) {
    box = inside;
    return;
  }
  SDL_UnionRect(&box, &inside, &box);
}

// Items drawn alike but for their vertices.
bool SameLook(const DrawItem& x, const DrawItem& y) {
  return x.textureKey == y.textureKey && x.textureVersion == y.textureVersion && x.texture == y.texture &&
         x.blend == y.blend && x.scaleMode == y.scaleMode && SDL_RectEquals(&x.clip, &y.clip);
}

// Where two items drawn alike differ: the boxes of their runs of six vertices that changed,
// came or went.
SDL_Rect ChangedRuns(const DrawList& a, const DrawItem& x, const DrawList& b, const DrawItem& y) {
  const SDL_Vertex* p = a.vertices().data() + x.firstVertex;
  const SDL_Vertex* q = b.vertices().data() + y.firstVertex;
  SDL_Rect changed{};
  // Runs are matched by position from the item's start, so a quad inserted in the middle marks the
  // later ones as changed too. With 12 vertices against 18, the run at 12 has 0 on one side and 6
  // on the other, and only the 6 add a box.
  for (int k = 0; k < std::max(x.vertexCount, y.vertexCount); k += 6) {
    const int inX = std::clamp(x.vertexCount - k, 0, 6), inY = std::clamp(y.vertexCount - k, 0, 6);
    if (inX == inY && std::memcmp(p + k, q + k, sizeof(SDL_Vertex) * static_cast<std::size_t>(inX)) == 0) continue;
    // Both places count: the old one must be erased and the new one drawn.
    AddTouched(changed, p + k, inX, x.clip);
    AddTouched(changed, q + k, inY, y.clip);
  }
  return changed;
}

bool Contains(const SDL_Rect& outer, const SDL_Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

}  // namespace

void DrawList::Clear(int targetWidth, int targetHeight, bool opaqueClear) {
  vertices_.clear();
  items_.clear();
  target_ = {0, 0, targetWidth, targetHeight};
  opaqueClear_ = opaqueClear;
  shade_ = 255;
}

// False means that no item was added and the run's vertices are gone. The list may still have
// changed, since a veil darkens what is already in it.
bool DrawList::AddItem(const void* textureKey, std::uint64_t textureVersion, SDL_Texture* texture, bool opaqueTexture,
                       SDL_ScaleMode scaleMode, const SDL_Rect& clip, int firstVertex) {
  // The run reaches to the end of the array, so nothing else may be appended between an item's
  // vertices and this call.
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
  // One vertex with some alpha keeps the item, while drawing without blending needs alpha 255 at
  // all of them. An empty run leaves here, before its infinite limits could be cast to int.
  if (count < 3 || !visible) {
    vertices_.resize(static_cast<std::size_t>(firstVertex));
    return false;
  }
  const SDL_Rect box = PixelBox(minX, minY, maxX, maxY);
  SDL_Rect bounds;
  if (!SDL_IntersectRect(&box, &clip, &bounds)) {
    vertices_.resize(static_cast<std::size_t>(firstVertex));
    return false;
  }
  // Stays empty unless the item is an opaque grid rectangle, and FirstVisible passes over empty
  // covers.
  SDL_Rect cover{};
  const SDL_Vertex* v = &vertices_[static_cast<std::size_t>(firstVertex)];
  if (count == 6 && GridRectangle(v, minX, minY, maxX, maxY)) {
    const SDL_Rect rectangle{static_cast<int>(minX), static_cast<int>(minY), static_cast<int>(maxX - minX),
                             static_cast<int>(maxY - minY)};
    if (!texture && IsVeil(v, rectangle, clip)) {
      // Black at alpha a over everything: every colour beneath times (255 - a) / 255.
      const Uint8 shade = static_cast<Uint8>(255 - v[0].color.a);
      // Darkening the vertex colours replaces a blend over the whole target. A veil of alpha 155
      // leaves a shade of 100, so a white vertex becomes 100. Alpha is kept, so the blend modes
      // and covers already chosen still hold.
      for (int i = 0; i < firstVertex; ++i) {
        SDL_Color& c = vertices_[static_cast<std::size_t>(i)].color;
        c = {Modulated(c.r, shade), Modulated(c.g, shade), Modulated(c.b, shade), c.a};
      }
      // The clear has no vertices to darken, so the shade is kept for it. Successive veils
      // multiply.
      shade_ = Modulated(shade_, shade);
      vertices_.resize(static_cast<std::size_t>(firstVertex));
      return false;
    }
    if (opaque && !SDL_IntersectRect(&rectangle, &clip, &cover)) cover = {};
    int width = 0, height = 0;
    // If the query fails, the scale mode asked for stays.
    if (texture && scaleMode != SDL_ScaleModeNearest && SDL_QueryTexture(texture, nullptr, nullptr, &width, &height) == 0 &&
        TexelExact(v, minX, minY, width, height))
      scaleMode = SDL_ScaleModeNearest;
  }
  items_.push_back({textureKey, textureVersion, texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND, scaleMode,
                    clip, firstVertex, count, bounds, cover});
  return true;
}

bool DrawList::IsVeil(const SDL_Vertex* v, const SDL_Rect& rectangle, const SDL_Rect& clip) const {
  // A see-through clear is excluded because black blended over it would also raise its alpha,
  // which scaling colours cannot do. At alpha 255 the rectangle is better kept as an ordinary
  // item, whose cover hides everything beneath.
  if (!opaqueClear_ || v[0].color.a == 255 || target_.w <= 0 || !Contains(rectangle, target_) || !Contains(clip, target_)) return false;
  for (int k = 0; k < 6; ++k) {
    const SDL_Color& c = v[k].color;
    if (c.r != 0 || c.g != 0 || c.b != 0 || c.a != v[0].color.a) return false;
  }
  return true;
}

// Alpha counts as part of the colour. The first vertex can be read unchecked because AddItem keeps
// no item with fewer than three.
std::optional<SDL_Color> DrawList::OneColour(std::size_t i) const {
  const DrawItem& item = items_[i];
  const SDL_Vertex* v = vertices_.data() + item.firstVertex;
  const SDL_Color c = v[0].color;
  for (int k = 1; k < item.vertexCount; ++k)
    if (std::memcmp(&v[k].color, &c, sizeof c) != 0) return std::nullopt;
  return c;
}

std::size_t DrawList::FirstVisible(const SDL_Rect& region, bool* covered) const {
  // Searching from the top finds the last item that hides everything under it across the region.
  // One cover must contain the whole region; two that only do so together are not noticed. The
  // flag tells item 0 covering the region from nothing covering it.
  for (std::size_t i = items_.size(); i-- > 0;) {
    if (items_[i].cover.w > 0 && Contains(items_[i].cover, region)) {
      *covered = true;
      return i;
    }
  }
  *covered = false;
  return 0;
}

std::vector<SDL_Rect> DrawList::Damage(const DrawList& before, const DrawList& after, Detail detail) {
  std::vector<SDL_Rect> regions;
  // Veils change colours everywhere, the clear's included.
  if (before.shade_ != after.shade_) return {after.target_};
  const auto& b = before.items_;
  const auto& a = after.items_;
  if (a.size() == b.size()) {
    // Items in place: only those that changed count.
    for (std::size_t i = 0; i < a.size(); ++i) {
      if (SameItem(before, b[i], after, a[i])) continue;
      if (detail == Detail::VertexRuns && SameLook(b[i], a[i])) {
        const SDL_Rect changed = ChangedRuns(before, b[i], after, a[i]);
        // The box is empty when the changed vertices lie wholly outside the clip, and then nothing
        // needs redrawing.
        if (changed.w > 0 && changed.h > 0) AddRegion(regions, changed);
        continue;
      }
      AddRegion(regions, b[i].bounds);
      AddRegion(regions, a[i].bounds);
    }
    return regions;
  }
  // Items came or went: what lies between the common start and the common end.
  std::size_t prefix = 0;
  while (prefix < a.size() && prefix < b.size() && SameItem(before, b[prefix], after, a[prefix])) ++prefix;
  std::size_t suffix = 0;
  // The limits keep the common end from reusing items of the common start. From [A] to [A, A] the
  // prefix is 1 and the suffix must stay 0, so the added A is reported.
  while (suffix < a.size() - prefix && suffix < b.size() - prefix &&
         SameItem(before, b[b.size() - 1 - suffix], after, a[a.size() - 1 - suffix]))
    ++suffix;
  // From [A, B, C] to [A, X, B, C] the prefix is 1 and the suffix 2: this loop adds nothing and
  // the next adds only X's bounds.
  for (std::size_t i = prefix; i < b.size() - suffix; ++i) AddRegion(regions, b[i].bounds);
  for (std::size_t i = prefix; i < a.size() - suffix; ++i) AddRegion(regions, a[i].bounds);
  return regions;
}

}  // namespace nk
