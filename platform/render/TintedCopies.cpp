/*
 * Decides when a picture multiplied by a colour is worth keeping as a texture, and computes its
 * pixels. Get looks for the colour's copy, makes one when it is cheap or the colour is steady, and
 * otherwise notes the colour in asked_. NextFrame moves those notes to askedBefore_, where the
 * next frame's Get finds them, and drops unused copies. TintRgba and TintCoverage are loops that a
 * Fill can call to write the texels.
 */
#include "platform/render/TintedCopies.h"

#include <algorithm>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/core/Log.h"

namespace nk {

TintedCopies::~TintedCopies() { Clear(); }

// Copy holds a bare texture pointer, so the source is left with empty lists; otherwise both
// destructors would destroy the same textures.
TintedCopies::TintedCopies(TintedCopies&& other) noexcept
    : copies_(std::exchange(other.copies_, {})),
      asked_(std::exchange(other.asked_, {})),
      askedBefore_(std::exchange(other.askedBefore_, {})) {}

TintedCopies& TintedCopies::operator=(TintedCopies&& other) noexcept {
  // Without this test, assigning an object to itself would destroy its own textures in Clear.
  if (this == &other) return *this;
  Clear();
  copies_ = std::exchange(other.copies_, {});
  asked_ = std::exchange(other.asked_, {});
  askedBefore_ = std::exchange(other.askedBefore_, {});
  return *this;
}

void TintedCopies::Clear() {
  for (Copy& copy : copies_) SDL_DestroyTexture(copy.texture);
  copies_.clear();
  asked_.clear();
  askedBefore_.clear();
}

void TintedCopies::NextFrame() {
  std::erase_if(copies_, [](const Copy& copy) {
    if (copy.used) return false;
    SDL_DestroyTexture(copy.texture);
    return true;
  });
  for (Copy& copy : copies_) copy.used = false;
  // A colour noted in one frame counts as steady in the next and is forgotten after that unless it
  // is noted again.
  askedBefore_ = std::exchange(asked_, {});
}

SDL_Texture* TintedCopies::Get(SDL_Renderer* renderer, int width, int height, std::uint64_t revision, Rgba8 tint,
                               std::int64_t drawnPixels, const Fill& fill) {
  auto found = std::find_if(copies_.begin(), copies_.end(), [&](const Copy& c) { return c.tint == tint; });
  if (found == copies_.end()) {
    // A 64 x 64 picture has 4096 texels: drawn over 5000 pixels it is copied at once, over 1000 it
    // waits. The product is taken in 64 bits so that it cannot overflow.
    const bool cheap = static_cast<std::int64_t>(width) * height <= drawnPixels;
    const bool steady = std::find(askedBefore_.begin(), askedBefore_.end(), tint) != askedBefore_.end();
    // With kMaxCopies held, even a cheap or steady colour gets null until NextFrame drops a copy.
    // It is noted all the same, so it is steady once there is room.
    if ((!cheap && !steady) || copies_.size() >= kMaxCopies) {
      if (std::find(asked_.begin(), asked_.end(), tint) == asked_.end()) asked_.push_back(tint);
      return nullptr;
    }
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (!texture) {
      Log::Warning("A tinted copy ({}x{}) cannot be made: {}", width, height, SDL_GetError());
      return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // One less than the wanted revision, so the test below sees a difference and fills the new
    // texture. For revision 0 the unsigned value wraps round, which differs just as well.
    copies_.push_back({tint, texture, revision - 1, false});
    // Looked up anew because push_back may have moved the elements.
    found = copies_.end() - 1;
  }
  found->used = true;
  if (found->revision != revision) {
    void* pixels = nullptr;
    int pitch = 0;
    // On failure the old revision stays, so the next Get tries the fill again.
    if (SDL_LockTexture(found->texture, nullptr, &pixels, &pitch) != 0) return nullptr;
    // SDL does not promise that locked memory holds the old pixels, so fill has to write every
    // texel.
    fill(static_cast<std::uint32_t*>(pixels), pitch, tint);
    SDL_UnlockTexture(found->texture);
    found->revision = revision;
  }
  return found->texture;
}

namespace {

// v / 255 rounded down, exact for v up to 255 * 255 (a texel times a colour channel).
constexpr std::uint32_t Over255(std::uint32_t v) { return (v + 1 + (v >> 8)) >> 8; }

// Bytes come in as R, G, B, A and go out as one ARGB word. A channel of 200 times 128 is 25600,
// and Over255 makes that 25701 >> 8 = 100.
std::uint32_t TintTexel(const std::uint8_t* p, std::uint32_t tr, std::uint32_t tg, std::uint32_t tb, std::uint32_t ta) {
  return Over255(p[3] * ta) << 24 | Over255(p[0] * tr) << 16 | Over255(p[1] * tg) << 8 | Over255(p[2] * tb);
}

}  // namespace

void TintRgba(const std::uint8_t* rgba, int width, int height, std::uint32_t* out, int pitch, Rgba8 tint) {
  const std::uint32_t tr = tint.r, tg = tint.g, tb = tint.b, ta = tint.a;
#if defined(__SSE2__)
  // Four texels at a time, each channel a 16-bit lane: times the colour, over 255 as above,
  // red and blue swapped (RGBA bytes in, ARGB words out), packed back to bytes.
  const __m128i zero = _mm_setzero_si128(), one = _mm_set1_epi16(1);
  // The arguments run from the highest lane to the lowest, so red lands in lane 0, where the first
  // byte of a texel is unpacked.
  const __m128i colour = _mm_set_epi16(static_cast<short>(ta), static_cast<short>(tb), static_cast<short>(tg),
                                       static_cast<short>(tr), static_cast<short>(ta), static_cast<short>(tb),
                                       static_cast<short>(tg), static_cast<short>(tr));
  const auto scale = [&](__m128i v) {
    v = _mm_mullo_epi16(v, colour);
    // The largest product, 65025, plus 1 and 254 is 65280, which still fits an unsigned 16-bit
    // lane.
    v = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(v, one), _mm_srli_epi16(v, 8)), 8);
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(v, _MM_SHUFFLE(3, 0, 1, 2)), _MM_SHUFFLE(3, 0, 1, 2));
  };
#endif
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* in = rgba + static_cast<std::size_t>(y) * static_cast<std::size_t>(width) * 4;
    // The pitch is in bytes, so the row is found through a byte pointer.
    std::uint32_t* row = reinterpret_cast<std::uint32_t*>(reinterpret_cast<std::uint8_t*>(out) + static_cast<std::size_t>(y) * pitch);
    int x = 0;
#if defined(__SSE2__)
    for (; x + 4 <= width; x += 4) {
      const __m128i texels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + static_cast<std::size_t>(x) * 4));
      const __m128i low = scale(_mm_unpacklo_epi8(texels, zero)), high = scale(_mm_unpackhi_epi8(texels, zero));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), _mm_packus_epi16(low, high));
    }
#endif
    // The last 0 to 3 texels of a row, or all of them without SSE2. Both ways must round alike, or
    // the right-hand columns would differ in shade.
    for (; x < width; ++x) row[x] = TintTexel(in + static_cast<std::size_t>(x) * 4, tr, tg, tb, ta);
  }
}

void TintCoverage(const std::uint8_t* coverage, int width, int height, std::uint32_t* out, int pitch, Rgba8 tint) {
  const std::uint32_t colour = static_cast<std::uint32_t>(tint.r) << 16 | static_cast<std::uint32_t>(tint.g) << 8 | tint.b;
  const std::uint32_t ta = tint.a;
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* in = coverage + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
    std::uint32_t* row = reinterpret_cast<std::uint32_t*>(reinterpret_cast<std::uint8_t*>(out) + static_cast<std::size_t>(y) * pitch);
    // Only alpha is scaled, rounded down as in Over255: coverage 128 at alpha 200 gives 25600 /
    // 255 = 100. The colour stays whole, as the glyphs are white.
    for (int x = 0; x < width; ++x) row[x] = (in[x] * ta / 255) << 24 | colour;
  }
}

}  // namespace nk
