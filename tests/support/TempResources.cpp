/*
 * Writes resource files into a temporary folder and points an engine's built-in resources at it.
 * MakePng builds picture bytes in memory with libpng's simplified API, ready for AddBytes.
 */
#include "tests/support/TempResources.h"

#include <png.h>

#include <cstring>

#include "platform/assets/BuiltinResources.h"
#include "platform/core/Engine.h"
#include "tests/support/TestFiles.h"

namespace nk::test {

void TempResources::Add(const std::string& path, std::string_view contents) {
  testing::WriteFile(folder_.path() / path, contents);
}

void TempResources::AddBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  testing::WriteFile(folder_.path() / path, bytes);
}

void TempResources::Install(Engine& engine) const { BuiltinResources::Of(engine).SetFolder(folder_.path()); }

std::vector<std::uint8_t> MakePng(int width, int height) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGBA;
  // Each channel is 0x80, alpha included, so the picture is a half-transparent grey.
  std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image), 0x80);
  png_alloc_size_t size = 0;
  // Without a buffer this call only reports the size needed; the second call encodes into a buffer
  // of that size.
  png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr);
  std::vector<std::uint8_t> bytes(size);
  png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels.data(), 0, nullptr);
  // The second call sets size to the bytes really written, so any excess is cut off.
  bytes.resize(size);
  return bytes;
}

}  // namespace nk::test
