/*
 * Makes and releases the storage behind Bitmap. The constructors lead to the one that takes
 * PixelBytes, which asserts that the byte count matches the size.
 */
#include "platform/canvas/Bitmap.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstring>
#include <new>

namespace nk {

void* MapPixelPages(std::size_t bytes) {
  void* p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  // Reported as an allocator must report it, since UninitializedAllocator passes the pointer
  // straight on.
  if (p == MAP_FAILED) throw std::bad_alloc();
  return p;
}

// bytes must equal the size given to MapPixelPages.
void UnmapPixelPages(void* p, std::size_t bytes) noexcept { munmap(p, bytes); }

namespace {

std::size_t ByteCount(int width, int height) {
  NK_ASSERT(width >= 0 && height >= 0, "a bitmap of a size that is not negative");
  // Widened before multiplying: 30000 x 30000 x 4 would overflow an int.
  return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
}

}  // namespace

Bitmap::Bitmap(int width, int height, Rgba8 fill) : Bitmap(Uninitialized(width, height)) {
  const std::uint8_t pixel[4] = {fill.r, fill.g, fill.b, fill.a};
  if (fill == Rgba8{}) {
    // The zeros must be written too, because Uninitialized leaves the bytes unset.
    std::fill(bytes_.begin(), bytes_.end(), std::uint8_t{0});
    return;
  }
  for (std::size_t i = 0; i < bytes_.size(); i += 4) std::memcpy(&bytes_[i], pixel, 4);
}

Bitmap::Bitmap(int width, int height, std::vector<std::uint8_t> rgba)
    : Bitmap(width, height, PixelBytes(rgba.begin(), rgba.end())) {}

Bitmap::Bitmap(int width, int height, PixelBytes rgba) : width_(width), height_(height), bytes_(std::move(rgba)) {
  NK_ASSERT(bytes_.size() == ByteCount(width, height), "a bitmap holds four bytes for each pixel");
}

Bitmap Bitmap::Uninitialized(int width, int height) {
  PixelBytes bytes;
  // The allocator's construct without a value makes this resize skip the zeroing.
  bytes.resize(ByteCount(width, height));
  return Bitmap(width, height, std::move(bytes));
}

PixelBytes Bitmap::TakeBytes() && {
  // Keeps the size in step with the bytes, so empty() holds afterwards.
  width_ = height_ = 0;
  return std::move(bytes_);
}

}  // namespace nk
