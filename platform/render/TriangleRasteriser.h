// Textured, vertex-coloured triangles drawn straight into ARGB8888 pixels in memory: what
// SDL's software renderer draws with its own triangle rasteriser (everything but upright
// copies), at a fraction of the cost, as that one divides twice a pixel and blends through
// its generic path. Texels are sampled as SDL's GPU renderers sample them: linearly
// between the four nearest, clamped at the picture's edges, or the nearest one. A pixel is
// drawn when its centre lies inside the triangle, or on an edge that faces up or left, so
// triangles that share an edge draw each pixel along it exactly once. Colours are the
// texel times the vertices' colour, blended as SDL's BLEND (straight alpha) or written
// as NONE.
#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <span>

namespace nk {

class WorkerPool;

class TriangleRasteriser {
 public:
  // The pixels of the rectangle area of a target (ARGB8888), rows pitch pixels apart.
  struct Target {
    std::uint32_t* pixels = nullptr;
    int pitch = 0;
    SDL_Rect area{};
  };
  // A picture's texels: RGBA with 8 bits a channel, rows from the top.
  struct Texels {
    const std::uint8_t* rgba = nullptr;
    int width = 0;
    int height = 0;
    bool linear = true;
  };

  // Draws the count / 3 triangles of vertices (in target pixels, texture coordinates 0..1)
  // inside clip and the target's area. No texels: white ones.
  static void Draw(const Target& target, const SDL_Rect& clip, const Texels* texels, const SDL_Vertex* vertices,
                   int count, SDL_BlendMode blend);

  // Triangles of one texture, clip and blend, as Draw takes them.
  struct Batch {
    SDL_Rect clip{};
    Texels texels;
    bool textured = false;
    const SDL_Vertex* vertices = nullptr;
    int count = 0;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  };
  // Bands of at least this many rows go to the pool's workers.
  static constexpr int kBandRows = 48;
  // Draws the batches in order over the target. With a pool, the target's rows are cut into
  // bands drawn at once, the caller drawing one: each band's pixels are written by one
  // thread only, the batches, vertices and texels only read, and the call returns once
  // every band is drawn. The pixels are those one thread would draw.
  static void DrawBatches(const Target& target, std::span<const Batch> batches, WorkerPool* pool);
};

}  // namespace nk
