// The photo's crop and save: the capture, cut to the target aspect (9:16) around its centre,
// goes as a PNG into the gallery's album of the app under the next free "My img N.png".
#pragma once

#include "platform/canvas/Bitmap.h"
#include "platform/canvas/BitmapOps.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace nk {

class PhotoCamera;

class StoreScreenshot final : public Component {
 public:
  static constexpr const char* kAlbumName = "ぬくりん";
  static constexpr const char* kFileNamePattern = "My img {0}.png";

  Ref<PhotoCamera> _capture;
  float _targetAspect = 0.5625f;

  // The part of a W x H picture (rows from the top) that the photo keeps: the whole width
  // and trunc(W / aspect) rows when the picture is no wider than the aspect, else the whole
  // height and trunc(aspect x H) columns; centred, an odd cut leaving its extra pixel at the
  // top, as a rectangle read from the bottom does. Empty for a picture without a side.
  static PixelRect CropRect(int width, int height, float aspect);

  // Crops and saves; a capture that cannot be saved is logged only.
  void Store(const Bitmap& buffer);

 protected:
  void Awake() override;
};

}  // namespace nk
