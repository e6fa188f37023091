// A picture that an image fetches when it is first shown rather than when it is made: a
// screen's pictures are decoded when the screen first opens, not with the scene that holds
// every screen (Image::FetchWhenShown).
#pragma once

namespace nk {

class Image;

class DeferredPicture {
 public:
  virtual ~DeferredPicture() = default;
  // Runs on the main thread when the image is enabled; sets the image's sprite, or answers
  // false to be asked again at the next enable.
  virtual bool Fetch(Image& image) const = 0;
};

}  // namespace nk
