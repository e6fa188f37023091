// Geometry shaped for SDL 2.26's software renderer, which draws a quad whose two triangles
// share its top-left to bottom-right diagonal, upright and in one colour, as a plain copy
// of the texture's rectangle (fast, and right for mirrored UVs but not for UVs turned a
// quarter), and everything else with a triangle rasteriser that reads outside the texture
// on textured triangles more than a few hundred pixels across. So: upright quads with
// UVs that are not turned are put in the order that takes the copy; the rest go as
// triangles no wider or taller than kMaxTriangleSide, and turned upright quads are skewed
// by a hair first so that no part of them looks like such a rectangle.
//
// The copy cuts its rectangle's position and its size to whole pixels each on its own, so
// two pieces that meet at a fractional position (the slices of a frame while it scales)
// would leave a pixel between them. The corners of a copied quad are therefore put on
// whole pixels first, each coordinate rounded by itself: an edge that two quads share is
// still shared, and a quad left without area is dropped.
#pragma once

#include <SDL2/SDL.h>

#include <cstddef>
#include <vector>

namespace nk {

class SoftwareGeometry {
 public:
  static constexpr float kMaxTriangleSide = 128;
  static constexpr float kSkew = 1.0f / 32;

  // Reshapes the triangles from first to the end of vertices in place.
  static void Shape(std::vector<SDL_Vertex>& vertices, std::size_t first);
  // Whether Shape makes every triangle from first on part of a copy: quads, upright, of one
  // colour, their UVs not turned.
  static bool CopiesOnly(const std::vector<SDL_Vertex>& vertices, std::size_t first);
};

}  // namespace nk
