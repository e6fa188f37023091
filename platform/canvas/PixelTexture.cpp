/*
 * Takes RGBA bytes from a vector, a bitmap or a PNG and scans them once for full alpha and for a
 * single colour. The other two constructors delegate to the PixelBytes one, so the size check and
 * the scan run whatever the source. DropPixels frees the bytes later and leaves the scan's results
 * standing.
 */
#include "platform/canvas/PixelTexture.h"

#include <cstring>

#include "platform/core/Assert.h"

namespace nk {

PixelTexture::PixelTexture(std::string name, int width, int height, std::vector<std::uint8_t> rgba)
    : PixelTexture(std::move(name), width, height, PixelBytes(rgba.begin(), rgba.end())) {}

PixelTexture::PixelTexture(std::string name, Bitmap bitmap)
    : PixelTexture(std::move(name), bitmap.width(), bitmap.height(), std::move(bitmap).TakeBytes()) {}

PixelTexture::PixelTexture(std::string name, int width, int height, PixelBytes rgba)
    : Texture(std::move(name), width, height), rgba_(std::move(rgba)) {
  NK_ASSERT(rgba_.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4,
            "a pixel texture holds four bytes for each pixel");
  // Without pixels there is no first one to read; opaque_ stays false and uniform_ empty.
  if (rgba_.empty()) return;
  // One pass: the first pixel against every other, and every alpha against full.
  std::uint32_t first;
  std::memcpy(&first, rgba_.data(), 4);
  std::uint32_t differs = 0;
  std::uint8_t alphas = 255;
  for (std::size_t i = 0; i < rgba_.size(); i += 4) {
    std::uint32_t pixel;
    std::memcpy(&pixel, &rgba_[i], 4);
    // XOR leaves bits wherever a pixel departs from the first, and OR keeps them. For the alphas,
    // AND of 255, 254 and 255 gives 254, so one lower value is enough to clear opaque_.
    differs |= pixel ^ first;
    alphas &= rgba_[i + 3];
  }
  opaque_ = alphas == 255;
  if (differs == 0) uniform_ = Rgba8{rgba_[0], rgba_[1], rgba_[2], rgba_[3]};
}

void PixelTexture::DropPixels() {
  NK_ASSERT(drawOnly_, "only a draw-only texture lets go of its pixels");
  // The swap gives the storage to a temporary that frees it at once; clear() would keep the
  // capacity.
  PixelBytes().swap(rgba_);
}

std::shared_ptr<PixelTexture> PixelTexture::DecodePng(std::string name, std::span<const std::uint8_t> bytes,
                                                      std::string* error) {
  auto bitmap = PngCodec::Decode(bytes, error);
  if (!bitmap) return nullptr;
  return std::make_shared<PixelTexture>(std::move(name), std::move(*bitmap));
}

}  // namespace nk
