/*
 * Pixel reads go through a callback handed over by whoever drew last, and they fall back to a
 * blank bitmap of the texture's own size once that callback's owner is gone.
 */
#include "platform/canvas/RenderTexture.h"

#include "platform/core/Assert.h"

namespace nk {

RenderTexture::RenderTexture(int width, int height, int depth, RenderTextureFormat format)
    : Texture("RenderTexture", width, height), depth_(depth), format_(format) {
  NK_ASSERT(width > 0 && height > 0, "a render texture needs a positive size");
}

Bitmap RenderTexture::ReadPixels() const {
  if (reader_ && !readerLife_.expired()) return reader_();
  return Bitmap(width_, height_);
}

void RenderTexture::SetReader(Reader reader, std::weak_ptr<void> life) {
  reader_ = std::move(reader);
  readerLife_ = std::move(life);
}

}  // namespace nk
