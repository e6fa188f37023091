/*
 * Draws each glyph on first request, keeps its picture in a shared page and answers later requests
 * from a map. Get looks a glyph up by code point and size; on a miss Render draws it and Place
 * finds room on the last page, or on a new one. Pages also keep the glyphs' alpha in memory, from
 * which Tinted has coloured copies made. BeginFrame belongs between frames, since it may destroy
 * pages that glyphs handed out earlier still point to.
 */
#include "platform/render/GlyphAtlas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"

namespace nk {

namespace {

constexpr int kInitialPointSize = 32;
// Between pictures, so linear filtering never reads a neighbour.
constexpr int kPadding = 1;

// The size fills the upper 32 bits and the code point the lower, so no two pairs share a key.
std::uint64_t Key(char32_t codePoint, int pixelSize) {
  return (static_cast<std::uint64_t>(pixelSize) << 32) | static_cast<std::uint64_t>(codePoint);
}

}  // namespace

std::unique_ptr<GlyphAtlas> GlyphAtlas::Create(SDL_Renderer* renderer, const FontFace& face, std::string* error) {
  if (!TTF_WasInit() && TTF_Init() != 0) {
    if (error) *error = std::string("SDL_ttf does not start: ") + TTF_GetError();
    return nullptr;
  }
  TTF_Font* font = TTF_OpenFontIndex(face.file.c_str(), kInitialPointSize, face.index);
  if (!font) {
    if (error) *error = "cannot open the font " + face.file.string() + ": " + TTF_GetError();
    return nullptr;
  }
  return std::unique_ptr<GlyphAtlas>(new GlyphAtlas(renderer, font));
}

GlyphAtlas::GlyphAtlas(SDL_Renderer* renderer, TTF_Font* font) : renderer_(renderer), font_(font) {}

// The renderer must still be alive here, as the page textures belong to it.
GlyphAtlas::~GlyphAtlas() {
  Reset();
  TTF_CloseFont(font_);
}

void GlyphAtlas::Reset() {
  for (Page& page : pages_) SDL_DestroyTexture(page.texture);
  pages_.clear();
  glyphs_.clear();
  ++generation_;
}

// With kMaxPages at 6, the reset comes at the first frame that begins with seven or more pages.
// Within a frame pages are only added, so textures already listed stay valid.
void GlyphAtlas::BeginFrame() {
  for (Page& page : pages_) page.tinted.NextFrame();
  if (static_cast<int>(pages_.size()) <= kMaxPages) return;
  Log::Debug("Glyph atlas: {} pages in use, starting again", pages_.size());
  Reset();
}

// Blank results are stored too, so a glyph the font lacks is looked for once. The reference holds
// until the next Reset: an unordered_map does not move its elements as it grows.
const GlyphAtlas::Glyph& GlyphAtlas::Get(char32_t codePoint, int pixelSize) {
  pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
  const std::uint64_t key = Key(codePoint, pixelSize);
  auto it = glyphs_.find(key);
  if (it != glyphs_.end()) return it->second;
  return glyphs_.emplace(key, Render(codePoint, pixelSize)).first->second;
}

bool GlyphAtlas::Place(int width, int height, Page*& page, SDL_Point& at) {
  if (width + kPadding > kPageSize || height + kPadding > kPageSize) return false;
  // Moves to a new shelf when the row is full: a picture 20 wide at shelfX 1010 would end at 1031
  // with its padding, past 1024, so it starts at 0 below the tallest picture of the old shelf.
  auto fits = [&](Page& p) {
    if (p.shelfX + width + kPadding > kPageSize) {
      p.shelfY += p.shelfHeight;
      p.shelfX = 0;
      p.shelfHeight = 0;
    }
    return p.shelfY + height + kPadding <= kPageSize;
  };
  if (pages_.empty() || !fits(pages_.back())) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kPageSize, kPageSize);
    if (!texture) {
      Log::Error("Glyph atlas: cannot make a page: {}", SDL_GetError());
      return false;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    // A new page starts transparent, padding included.
    std::vector<std::uint32_t> clear(static_cast<std::size_t>(kPageSize) * kPageSize, 0);
    SDL_UpdateTexture(texture, nullptr, clear.data(), kPageSize * 4);
    Page& added = pages_.emplace_back();
    added.texture = texture;
    added.coverage.assign(static_cast<std::size_t>(kPageSize) * kPageSize, 0);
  }
  page = &pages_.back();
  at = {page->shelfX, page->shelfY};
  page->shelfX += width + kPadding;
  page->shelfHeight = std::max(page->shelfHeight, height + kPadding);
  return true;
}

SDL_Texture* GlyphAtlas::Tinted(SDL_Texture* page, Rgba8 tint, std::int64_t drawnPixels) {
  for (Page& p : pages_) {
    if (p.texture != page) continue;
    return p.tinted.Get(renderer_, kPageSize, kPageSize, p.revision, tint, drawnPixels,
                        [&p](std::uint32_t* out, int pitch, Rgba8 t) {
                          TintCoverage(p.coverage.data(), kPageSize, kPageSize, out, pitch, t);
                        });
  }
  return nullptr;
}

GlyphAtlas::Glyph GlyphAtlas::Render(char32_t codePoint, int pixelSize) {
  Glyph glyph;
  if (codePoint == U' ' || codePoint == U'\u3000' || codePoint > 0x10FFFF) return glyph;
  if (!TTF_GlyphIsProvided32(font_, static_cast<Uint32>(codePoint))) return glyph;
  // fontPixelSize_ starts at 0, so the first glyph sets its size whatever size the font was opened
  // at.
  if (fontPixelSize_ != pixelSize) {
    TTF_SetFontSize(font_, pixelSize);
    fontPixelSize_ = pixelSize;
  }
  SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font_, static_cast<Uint32>(codePoint), SDL_Color{255, 255, 255, 255});
  if (!rendered) return glyph;
  SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(rendered);
  if (!surface) return glyph;
  Page* page = nullptr;
  SDL_Point at{};
  if (surface->w > 0 && surface->h > 0 && Place(surface->w, surface->h, page, at)) {
    glyph.page = page->texture;
    glyph.rect = {at.x, at.y, surface->w, surface->h};
    SDL_UpdateTexture(page->texture, &glyph.rect, surface->pixels, surface->pitch);
    for (int y = 0; y < surface->h; ++y) {
      const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch);
      std::uint8_t* into = page->coverage.data() + static_cast<std::size_t>(at.y + y) * kPageSize + at.x;
      // Must match what the texture just received, or tinted copies would show other shapes than
      // the page.
      for (int x = 0; x < surface->w; ++x) into[x] = static_cast<std::uint8_t>(row[x] >> 24);
    }
    ++page->revision;
    // Picture rows count down from the font's ascent line; the cell's top lies at the
    // baseline less 88% of the em.
    const float em = static_cast<float>(pixelSize);
    // At 100 pixels with an ascent of 116, cellTop is 116 - 88 = 28, so vTop is 1.28; a picture
    // 145 high then gives vBottom 1 - 117 / 100 = -0.17.
    const float cellTop = static_cast<float>(TTF_FontAscent(font_)) - kBaselineFromTop * em;
    glyph.vTop = 1 + cellTop / em;
    glyph.vBottom = 1 - (static_cast<float>(surface->h) - cellTop) / em;
    glyph.widthEm = static_cast<float>(surface->w) / em;
  }
  SDL_FreeSurface(surface);
  return glyph;
}

}  // namespace nk
