#include "platform/canvas/PixelTexture.h"

#include <png.h>

#include <cstring>

#include "platform/core/Assert.h"

namespace nk {

PixelTexture::PixelTexture(std::string name, int width, int height, std::vector<std::uint8_t> rgba)
    : Texture(std::move(name), width, height), rgba_(std::move(rgba)) {
  NK_ASSERT(rgba_.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4,
            "a pixel texture holds four bytes for each pixel");
}

std::shared_ptr<PixelTexture> PixelTexture::DecodePng(std::string name, std::span<const std::uint8_t> bytes,
                                                      std::string* error) {
  auto fail = [error](std::string reason) -> std::shared_ptr<PixelTexture> {
    if (error) *error = std::move(reason);
    return nullptr;
  };
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (bytes.empty() || !png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
    return fail(std::string("not a PNG picture: ") + (bytes.empty() ? "no bytes" : image.message));
  if (image.width == 0 || image.height == 0 || image.width > kMaxSide || image.height > kMaxSide) {
    png_image_free(&image);
    return fail("the picture's size is out of range");
  }
  image.format = PNG_FORMAT_RGBA;
  std::vector<std::uint8_t> rgba(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) {
    std::string reason = std::string("the picture cannot be decoded: ") + image.message;
    png_image_free(&image);
    return fail(std::move(reason));
  }
  const int width = static_cast<int>(image.width);
  const int height = static_cast<int>(image.height);
  return std::make_shared<PixelTexture>(std::move(name), width, height, std::move(rgba));
}

}  // namespace nk
