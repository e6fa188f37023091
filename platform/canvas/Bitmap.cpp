#include "platform/canvas/Bitmap.h"

namespace nk {

Bitmap::Bitmap(int width, int height, Rgba8 fill) : width_(width), height_(height) {
  NK_ASSERT(width >= 0 && height >= 0, "a bitmap of a size that is not negative");
  bytes_.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  for (std::size_t i = 0; i < bytes_.size(); i += 4) {
    bytes_[i] = fill.r;
    bytes_[i + 1] = fill.g;
    bytes_[i + 2] = fill.b;
    bytes_[i + 3] = fill.a;
  }
}

Bitmap::Bitmap(int width, int height, std::vector<std::uint8_t> rgba) : width_(width), height_(height), bytes_(std::move(rgba)) {
  NK_ASSERT(width >= 0 && height >= 0 && bytes_.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4,
            "a bitmap holds four bytes for each pixel");
}

std::vector<std::uint8_t> Bitmap::TakeBytes() && {
  width_ = height_ = 0;
  return std::move(bytes_);
}

}  // namespace nk
