// A texture whose pixels are in memory, as decoded from a picture file: RGBA with 8 bits a
// channel, rows from the top. A front-end's renderer uploads them; the headless layer
// only reads the size.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/canvas/PngCodec.h"
#include "platform/canvas/Texture.h"

namespace nk {

class PixelTexture final : public Texture {
 public:
  static constexpr int kMaxSide = PngCodec::kMaxSide;

  PixelTexture(std::string name, int width, int height, std::vector<std::uint8_t> rgba);

  // The bytes of a PNG file. Null when they are no PNG or too large; the reason goes to
  // *error when given.
  static std::shared_ptr<PixelTexture> DecodePng(std::string name, std::span<const std::uint8_t> bytes,
                                                 std::string* error = nullptr);

  std::span<const std::uint8_t> pixels() const { return rgba_; }

 private:
  std::vector<std::uint8_t> rgba_;
};

}  // namespace nk
