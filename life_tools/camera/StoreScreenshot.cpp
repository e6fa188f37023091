/*
 * Turns each capture into a saved photo. Awake connects Store to the PhotoCamera's OnCaptured, and
 * Store crops the picture, makes it opaque, encodes it as PNG and hands it to the gallery.
 */
#include "life_tools/camera/StoreScreenshot.h"

#include "life_tools/camera/PhotoCamera.h"
#include "platform/canvas/PngCodec.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/device/Gallery.h"

namespace nk {

PixelRect StoreScreenshot::CropRect(int width, int height, float aspect) {
  // Written as a negated comparison so that an aspect that is not a number is refused too.
  if (width <= 0 || height <= 0 || !(aspect > 0)) return {};
  int cropWidth = width, cropHeight = height, x = 0, y = 0;
  if (static_cast<float>(width) / static_cast<float>(height) <= aspect) {
    // 1080 x 2400 at 0.5625 keeps 1920 rows with 240 cut at each end. The minimum stops float
    // rounding from exceeding the picture.
    cropHeight = std::min(height, static_cast<int>(static_cast<float>(width) / aspect));
    y = (height - cropHeight) / 2;
  } else {
    cropWidth = std::min(width, static_cast<int>(aspect * static_cast<float>(height)));
    x = (width - cropWidth) / 2;
  }
  // y counts from the bottom; the bitmap's rows from the top.
  return {x, height - y - cropHeight, cropWidth, cropHeight};
}

void StoreScreenshot::Awake() {
  // A PhotoCamera set beforehand wins over the one on the same object.
  if (!_capture) _capture = gameObject().GetComponent<PhotoCamera>();
  if (PhotoCamera* capture = _capture.get())
    gameObject().Hold(capture->OnCaptured.Connect(WhileAlive(this, [this](const Bitmap& buffer) { Store(buffer); })));
}

void StoreScreenshot::Store(const Bitmap& buffer) {
  const PixelRect rect = CropRect(buffer.width(), buffer.height(), _targetAspect);
  if (rect.width <= 0 || rect.height <= 0) {
    Log::Error("StoreScreenshot: the capture has no picture");
    return;
  }
  Bitmap photo = Crop(buffer, rect);
  // Every fourth byte is a pixel's alpha; whatever the screen left there would otherwise make
  // parts of the photo see-through.
  for (std::size_t i = 3; i < photo.byteSize(); i += 4) photo.data()[i] = 255;
  Gallery::Of(engine()).SaveImageToGallery(PngCodec::Encode(photo), kAlbumName, kFileNamePattern);
}

}  // namespace nk
