// A texture whose pixels are in memory, as decoded from a picture file: RGBA with 8 bits a
// channel, rows from the top. The pixels never change once made, so what the renderers ask
// of them (whether every pixel is opaque, whether all are of one colour) is found once, where
// the texture is made (on the worker thread that decoded it). A front-end's renderer uploads
// them; the headless layer only reads the size.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/canvas/Bitmap.h"
#include "platform/canvas/PngCodec.h"
#include "platform/canvas/Texture.h"

namespace nk {

class PixelTexture final : public Texture {
 public:
  static constexpr int kMaxSide = PngCodec::kMaxSide;

  PixelTexture(std::string name, int width, int height, std::vector<std::uint8_t> rgba);
  PixelTexture(std::string name, int width, int height, PixelBytes rgba);
  PixelTexture(std::string name, Bitmap bitmap);

  // The bytes of a PNG file. Null when they are no PNG or too large; the reason goes to
  // *error when given.
  static std::shared_ptr<PixelTexture> DecodePng(std::string name, std::span<const std::uint8_t> bytes,
                                                 std::string* error = nullptr);

  std::span<const std::uint8_t> pixels() const { return rgba_; }
  // Every pixel at full alpha.
  bool opaque() const { return opaque_; }
  // The colour of every pixel when all are of one; none otherwise (and for no pixels).
  const std::optional<Rgba8>& uniform() const { return uniform_; }

  // A texture that only renderers read (a model's atlas): a renderer that holds its own copy
  // on the GPU may free the pixels once it has uploaded them. Marked by its maker before it
  // is shared; from then on its pixels are read on the main thread only.
  void MarkDrawOnly() { drawOnly_ = true; }
  bool drawOnly() const { return drawOnly_; }
  // Frees the pixels of a draw-only texture (main thread): pixels() is empty afterwards, the
  // size and what was found of the pixels stay.
  void DropPixels();

 private:
  PixelBytes rgba_;
  bool opaque_ = false;
  bool drawOnly_ = false;
  std::optional<Rgba8> uniform_;
};

}  // namespace nk
