/*
 * Turns PNG bytes into RGBA bitmaps and back with libpng's simplified API, where one png_image
 * carries the state and the error text of a run. Decode opens the header, checks the size, and
 * only then allocates and reads pixels; ReadSize stops after the header. Write and Read add the
 * file handling around Encode and Decode. Bad input is reported by an empty result or false, with
 * a reason where the caller passed a string for it.
 */
#include "platform/canvas/PngCodec.h"

#include <png.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <system_error>

#include "platform/core/WholeFile.h"

namespace nk {

namespace {

void SetError(std::string* error, std::string text) {
  if (error) *error = std::move(text);
}

}  // namespace

std::optional<Bitmap> PngCodec::Decode(std::span<const std::uint8_t> bytes, std::string* error) {
  png_image image;
  // libpng requires the structure zeroed and its version set before the first call.
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (bytes.empty() || !png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
    SetError(error, std::string("not a PNG picture: ") + (bytes.empty() ? "no bytes" : image.message));
    return std::nullopt;
  }
  constexpr auto kMax = static_cast<png_uint_32>(kMaxSide);
  // Tested before the bitmap is allocated, which bounds its pixels at 8192 x 8192 x 4 bytes, or
  // 256 MiB.
  if (image.width == 0 || image.height == 0 || image.width > kMax || image.height > kMax) {
    png_image_free(&image);
    SetError(error, "the picture's size is out of range");
    return std::nullopt;
  }
  // Opening the picture filled in the file's own format. Replacing it makes libpng convert grey,
  // palette or 16-bit pixels to RGBA8 while reading.
  image.format = PNG_FORMAT_RGBA;
  // libpng writes every byte.
  Bitmap bitmap = Bitmap::Uninitialized(static_cast<int>(image.width), static_cast<int>(image.height));
  if (!png_image_finish_read(&image, nullptr, bitmap.data(), static_cast<png_int_32>(bitmap.stride()), nullptr)) {
    SetError(error, std::string("the picture cannot be decoded: ") + image.message);
    png_image_free(&image);
    return std::nullopt;
  }
  return bitmap;
}

std::optional<PngCodec::Size> PngCodec::ReadSize(std::span<const std::uint8_t> bytes) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (bytes.empty() || !png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return std::nullopt;
  // kMaxSide is not applied here, so a caller can learn the size of a picture that Decode would
  // refuse. The clamp keeps the cast to int in range.
  const Size size{static_cast<int>(std::min<png_uint_32>(image.width, INT32_MAX)),
                  static_cast<int>(std::min<png_uint_32>(image.height, INT32_MAX))};
  // The opened image holds libpng's read state until a finishing read or this call releases it.
  png_image_free(&image);
  return size;
}

std::vector<std::uint8_t> PngCodec::Encode(const Bitmap& bitmap) {
  // An empty bitmap is a caller's error here; Write tests for it first and reports it instead.
  NK_ASSERT(!bitmap.empty(), "a PNG of at least one pixel");
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(bitmap.width());
  image.height = static_cast<png_uint_32>(bitmap.height());
  image.format = PNG_FORMAT_RGBA;
  png_alloc_size_t size = 0;
  const auto stride = static_cast<png_int_32>(bitmap.stride());
  // With no buffer libpng only works out the size, which costs a compression of its own; the
  // second call compresses again into the memory.
  const bool sized = png_image_write_to_memory(&image, nullptr, &size, 0, bitmap.data(), stride, nullptr);
  NK_ASSERT(sized, "libpng sizes an RGBA image");
  std::vector<std::uint8_t> out(size);
  const bool written = png_image_write_to_memory(&image, out.data(), &size, 0, bitmap.data(), stride, nullptr);
  NK_ASSERT(written, "libpng writes an RGBA image into the memory it asked for");
  // The second call sets size to the bytes really written.
  out.resize(size);
  return out;
}

bool PngCodec::Write(const std::filesystem::path& file, const Bitmap& bitmap, std::string* error) {
  if (bitmap.empty()) {
    SetError(error, "nothing to write: the picture is empty");
    return false;
  }
  const std::vector<std::uint8_t> bytes = Encode(bitmap);
  // The temporary lies beside the target, so the rename stays within one directory and an existing
  // target is kept until then.
  std::filesystem::path temp = file;
  temp += ".part";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
      SetError(error, "cannot write " + temp.string());
      std::error_code ignored;
      std::filesystem::remove(temp, ignored);
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temp, file, ec);
  if (ec) {
    // The message is built before the removal below, which overwrites ec.
    SetError(error, "cannot write " + file.string() + ": " + ec.message());
    std::filesystem::remove(temp, ec);
    return false;
  }
  return true;
}

std::optional<Bitmap> PngCodec::Read(const std::filesystem::path& file, std::string* error) {
  const auto bytes = ReadWholeFile(file);
  if (!bytes) {
    SetError(error, "cannot read " + file.string());
    return std::nullopt;
  }
  return Decode(*bytes, error);
}

}  // namespace nk
