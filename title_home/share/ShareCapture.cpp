/*
 * Cuts the screen to its 9:16 part and, for the framed form, scales that over a frame. Both
 * results are made opaque last, whatever alpha the source pixels had.
 */
#include "title_home/share/ShareCapture.h"

namespace nk {
namespace {

void MakeOpaque(Bitmap& bitmap) {
  for (std::size_t i = 3; i < bitmap.byteSize(); i += 4) bitmap.data()[i] = 255;
}

}  // namespace

PixelRect ShareCapture::NineSixteenRect(int width, int height) {
  if (width <= 0 || height <= 0) return {};
  // Compared as 9H against 16W: H / W > 16 / 9 without a division.
  const long long tall = 9LL * height, wide = 16LL * width;
  if (tall > wide) {
    const int kept = static_cast<int>(wide / 9);
    const int cut = height - kept;
    // For 1080 x 2401, kept is 1920 and cut is 481, so 241 rows go at the top and 240 at the
    // bottom.
    return {0, cut - cut / 2, width, kept};
  }
  if (tall < wide) {
    const int kept = static_cast<int>(tall / 16);
    const int cut = width - kept;
    // For 1201 x 1600, kept is 900 and cut is 301: 150 columns go on the left, 151 on the right.
    return {cut / 2, 0, kept, height};
  }
  return {0, 0, width, height};
}

Bitmap ShareCapture::NineSixteen(const Bitmap& screen) {
  Bitmap picture = Crop(screen, NineSixteenRect(screen.width(), screen.height()));
  MakeOpaque(picture);
  return picture;
}

Bitmap ShareCapture::Framed(const Bitmap& picture, const Bitmap& frame) {
  Bitmap out = frame.empty() ? Bitmap(kFramedWidth, kFramedHeight, Rgba8{255, 255, 255, 255})
                             : Resized(frame, kFramedWidth, kFramedHeight);
  if (!picture.empty()) CopyInto(out, Resized(picture, kInsetWidth, kInsetHeight), kInsetX, kInsetY);
  MakeOpaque(out);
  return out;
}

}  // namespace nk
