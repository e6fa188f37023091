// PNG in and out through libpng: any PNG to RGBA8 bitmaps, and RGBA8 bitmaps to PNG.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/canvas/Bitmap.h"

namespace nk {

class PngCodec {
 public:
  // Larger pictures are refused: none of the app's comes near, and a corrupt header must
  // not make the decoder allocate without bound.
  static constexpr int kMaxSide = 8192;

  // None, with the reason in error, when the bytes are not a PNG that libpng can read or
  // the picture is larger than kMaxSide either way.
  static std::optional<Bitmap> Decode(std::span<const std::uint8_t> bytes, std::string* error = nullptr);
  // The width and height its header gives, read without decoding; none when the bytes do
  // not open as a PNG.
  struct Size {
    int width = 0;
    int height = 0;
  };
  static std::optional<Size> ReadSize(std::span<const std::uint8_t> bytes);
  static std::vector<std::uint8_t> Encode(const Bitmap& bitmap);
  // Writes through a temporary file renamed into place, so a failed write leaves no half
  // file behind; false with the reason in error.
  static bool Write(const std::filesystem::path& file, const Bitmap& bitmap, std::string* error = nullptr);
  static std::optional<Bitmap> Read(const std::filesystem::path& file, std::string* error = nullptr);
};

}  // namespace nk
