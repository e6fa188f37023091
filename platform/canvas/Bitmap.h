// Pixels in memory: 8-bit RGBA with straight (not premultiplied) alpha, rows from the top,
// four bytes a pixel and no padding. What textures hold, what render textures read back
// and what PNG files carry.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Assert.h"

namespace nk {

struct Rgba8 {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  constexpr bool operator==(const Rgba8&) const = default;
};

// Pixel buffers from this size on are mapped pages of their own, given back to the system
// when freed: the heap keeps freed memory for reuse, and a scene's pictures are megabytes.
inline constexpr std::size_t kMappedPixelBytes = 256 * 1024;
void* MapPixelPages(std::size_t bytes);
void UnmapPixelPages(void* p, std::size_t bytes) noexcept;

// An allocator whose elements are left as they are when made without a value, so that a
// buffer that a decoder or a read-back is about to fill costs no pass of zeros.
template <class T>
struct UninitializedAllocator : std::allocator<T> {
  template <class U>
  struct rebind {
    using other = UninitializedAllocator<U>;
  };
  UninitializedAllocator() = default;
  template <class U>
  UninitializedAllocator(const UninitializedAllocator<U>&) noexcept {}  // NOLINT: as std::allocator converts
  T* allocate(std::size_t n) {
    if (n * sizeof(T) < kMappedPixelBytes) return std::allocator<T>::allocate(n);
    return static_cast<T*>(MapPixelPages(n * sizeof(T)));
  }
  void deallocate(T* p, std::size_t n) noexcept {
    if (n * sizeof(T) < kMappedPixelBytes) return std::allocator<T>::deallocate(p, n);
    UnmapPixelPages(p, n * sizeof(T));
  }
  template <class U>
  void construct(U* p) noexcept {
    ::new (static_cast<void*>(p)) U;
  }
  template <class U, class... A>
  void construct(U* p, A&&... args) {
    ::new (static_cast<void*>(p)) U(std::forward<A>(args)...);
  }
};

using PixelBytes = std::vector<std::uint8_t, UninitializedAllocator<std::uint8_t>>;

class Bitmap {
 public:
  Bitmap() = default;
  // Every pixel set to fill.
  Bitmap(int width, int height, Rgba8 fill = {});
  // Takes pixels laid out as above: four bytes for each pixel.
  Bitmap(int width, int height, std::vector<std::uint8_t> rgba);
  Bitmap(int width, int height, PixelBytes rgba);
  // Pixels of no particular value, for a writer that sets every one of them.
  static Bitmap Uninitialized(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return width_ == 0 || height_ == 0; }
  std::size_t stride() const { return static_cast<std::size_t>(width_) * 4; }

  std::uint8_t* data() { return bytes_.data(); }
  const std::uint8_t* data() const { return bytes_.data(); }
  std::size_t byteSize() const { return bytes_.size(); }

  Rgba8 At(int x, int y) const {
    NK_ASSERT(x >= 0 && y >= 0 && x < width_ && y < height_, "a pixel inside the bitmap");
    const std::uint8_t* p = bytes_.data() + Offset(x, y);
    return {p[0], p[1], p[2], p[3]};
  }
  void Set(int x, int y, Rgba8 colour) {
    NK_ASSERT(x >= 0 && y >= 0 && x < width_ && y < height_, "a pixel inside the bitmap");
    std::uint8_t* p = bytes_.data() + Offset(x, y);
    p[0] = colour.r, p[1] = colour.g, p[2] = colour.b, p[3] = colour.a;
  }

  bool operator==(const Bitmap&) const = default;
  // Hands the bytes over; the bitmap is empty afterwards.
  PixelBytes TakeBytes() &&;

 private:
  std::size_t Offset(int x, int y) const { return static_cast<std::size_t>(y) * stride() + static_cast<std::size_t>(x) * 4; }

  int width_ = 0;
  int height_ = 0;
  PixelBytes bytes_;
};

}  // namespace nk
