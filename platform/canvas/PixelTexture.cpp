#include "platform/canvas/PixelTexture.h"

#include "platform/core/Assert.h"

namespace nk {

PixelTexture::PixelTexture(std::string name, int width, int height, std::vector<std::uint8_t> rgba)
    : Texture(std::move(name), width, height), rgba_(std::move(rgba)) {
  NK_ASSERT(rgba_.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4,
            "a pixel texture holds four bytes for each pixel");
}

std::shared_ptr<PixelTexture> PixelTexture::DecodePng(std::string name, std::span<const std::uint8_t> bytes,
                                                      std::string* error) {
  auto bitmap = PngCodec::Decode(bytes, error);
  if (!bitmap) return nullptr;
  const int width = bitmap->width();
  const int height = bitmap->height();
  return std::make_shared<PixelTexture>(std::move(name), width, height, std::move(*bitmap).TakeBytes());
}

}  // namespace nk
