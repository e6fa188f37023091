/*
 * Rewrites a list of triangles into shapes that a software renderer draws fast and right. Shape
 * takes six vertices at a time where they form a quad and three otherwise: quads fit for a copy
 * are rounded and reordered, the rest are cut up by AddTriangle. CopiesOnly asks the same IsQuad
 * and Copied questions without changing anything, so the two agree only while they share those
 * tests.
 */
#include "platform/render/SoftwareGeometry.h"

#include <algorithm>
#include <cmath>

namespace nk {

namespace {

bool SamePoint(const SDL_FPoint& a, const SDL_FPoint& b) { return a.x == b.x && a.y == b.y; }
bool SameColour(const SDL_Color& a, const SDL_Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// The sums are the same in either order, so two triangles that halve a shared edge from opposite
// ends get the same point. Channels round halves up: 10 and 13 give 12.
SDL_Vertex Middle(const SDL_Vertex& a, const SDL_Vertex& b) {
  auto mid = [](Uint8 x, Uint8 y) { return static_cast<Uint8>((x + y + 1) / 2); };
  return {{(a.position.x + b.position.x) / 2, (a.position.y + b.position.y) / 2},
          {mid(a.color.r, b.color.r), mid(a.color.g, b.color.g), mid(a.color.b, b.color.b), mid(a.color.a, b.color.a)},
          {(a.tex_coord.x + b.tex_coord.x) / 2, (a.tex_coord.y + b.tex_coord.y) / 2}};
}

// The larger of width and height, not the length: from (0, 0) to (100, 60) it is 100.
float Side(const SDL_Vertex& a, const SDL_Vertex& b) {
  return std::max(std::abs(a.position.x - b.position.x), std::abs(a.position.y - b.position.y));
}

// Halves the triangle across its longest edge until every part is small enough.
void AddTriangle(std::vector<SDL_Vertex>& out, const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
  const float ab = Side(a, b), bc = Side(b, c), ca = Side(c, a);
  const float longest = std::max({ab, bc, ca});
  // Halving never shortens an infinite side, so such a triangle goes out as it is instead of
  // recursing without end.
  if (longest <= SoftwareGeometry::kMaxTriangleSide || !std::isfinite(longest)) {
    out.insert(out.end(), {a, b, c});
    return;
  }
  if (longest == ab) {
    const SDL_Vertex m = Middle(a, b);
    AddTriangle(out, a, m, c);
    AddTriangle(out, m, b, c);
  } else if (longest == bc) {
    const SDL_Vertex m = Middle(b, c);
    AddTriangle(out, a, b, m);
    AddTriangle(out, a, m, c);
  } else {
    const SDL_Vertex m = Middle(c, a);
    AddTriangle(out, a, b, m);
    AddTriangle(out, m, b, c);
  }
}

// The corners of a quad written as 0, 1, 2, 2, 3, 0.
bool IsQuad(const SDL_Vertex* v) { return SamePoint(v[2].position, v[3].position) && SamePoint(v[0].position, v[5].position); }

bool Upright(const SDL_Vertex* c) {
  auto vertical = [](const SDL_Vertex& a, const SDL_Vertex& b) { return a.position.x == b.position.x; };
  auto horizontal = [](const SDL_Vertex& a, const SDL_Vertex& b) { return a.position.y == b.position.y; };
  return (vertical(c[0], c[1]) && horizontal(c[1], c[2]) && vertical(c[2], c[3]) && horizontal(c[3], c[0])) ||
         (horizontal(c[0], c[1]) && vertical(c[1], c[2]) && horizontal(c[2], c[3]) && vertical(c[3], c[0]));
}

// The edge from corner 0 to 1 runs one way on the screen and the other in the texture.
bool Turned(const SDL_Vertex* c) {
  // An edge of (10, 0) on the screen and (0, 0.5) in the texture is turned. Signs are ignored, so
  // a mirrored one is not.
  const float dx = c[1].position.x - c[0].position.x, dy = c[1].position.y - c[0].position.y;
  const float du = c[1].tex_coord.x - c[0].tex_coord.x, dv = c[1].tex_coord.y - c[0].tex_coord.y;
  return (std::abs(dx) < std::abs(dy)) != (std::abs(du) < std::abs(dv));
}

bool Copied(const SDL_Vertex* v) {
  // Meant for vertices that passed IsQuad: v[3] and v[5] repeat corners 2 and 0, so the fourth
  // corner is v[4].
  const SDL_Vertex c[4] = {v[0], v[1], v[2], v[4]};
  return Upright(c) && SameColour(c[0].color, c[1].color) && SameColour(c[0].color, c[2].color) &&
         SameColour(c[0].color, c[3].color) && !Turned(c);
}

}  // namespace

bool SoftwareGeometry::CopiesOnly(const std::vector<SDL_Vertex>& vertices, std::size_t first) {
  // The subtraction is unsigned, so first must not lie beyond the end. An empty range counts as
  // copies only.
  if ((vertices.size() - first) % 6 != 0) return false;
  for (std::size_t i = first; i < vertices.size(); i += 6)
    if (!IsQuad(&vertices[i]) || !Copied(&vertices[i])) return false;
  return true;
}

void SoftwareGeometry::Shape(std::vector<SDL_Vertex>& vertices, std::size_t first) {
  std::vector<SDL_Vertex> out;
  out.reserve(vertices.size() - first);
  std::size_t i = first;
  // One or two vertices left over at the end are dropped.
  while (i + 3 <= vertices.size()) {
    const SDL_Vertex* v = &vertices[i];
    if (i + 6 > vertices.size() || !IsQuad(v)) {
      AddTriangle(out, v[0], v[1], v[2]);
      i += 3;
      continue;
    }
    SDL_Vertex c[4] = {v[0], v[1], v[2], v[4]};
    i += 6;
    const bool upright = Upright(c);
    if (Copied(v)) {
      for (SDL_Vertex& corner : c) corner.position = {std::round(corner.position.x), std::round(corner.position.y)};
      // A quad from x = 10.1 to 10.4 now has both sides at 10 and is dropped.
      if (SamePoint(c[0].position, c[1].position) || SamePoint(c[1].position, c[2].position)) continue;
      // Starting from the top-left corner, the triangles share the copy's diagonal.
      int k = 0;
      for (int j = 1; j < 4; ++j) {
        const SDL_FPoint& p = c[j].position;
        const SDL_FPoint& best = c[k].position;
        if (p.x < best.x || (p.x == best.x && p.y < best.y)) k = j;
      }
      // Going round from k keeps the winding, and both triangles hold corners k and k + 2.
      out.insert(out.end(), {c[k], c[(k + 1) % 4], c[(k + 2) % 4], c[(k + 2) % 4], c[(k + 3) % 4], c[k]});
      continue;
    }
    if (upright) c[0].position.x += kSkew;
    AddTriangle(out, c[0], c[1], c[2]);
    AddTriangle(out, c[2], c[3], c[0]);
  }
  vertices.resize(first);
  vertices.insert(vertices.end(), out.begin(), out.end());
}

}  // namespace nk
