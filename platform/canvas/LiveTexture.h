// A texture whose picture is replaced while it is shown (a camera's picture): the views
// hold this one object, and the renderers draw whichever frame it holds at the time. Main
// thread only.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "platform/canvas/PixelTexture.h"
#include "platform/canvas/Texture.h"

namespace nk {

class LiveTexture final : public Texture {
 public:
  LiveTexture(std::string name, int width, int height) : Texture(std::move(name), width, height) {}

  // Null until the first frame.
  const std::shared_ptr<PixelTexture>& frame() const { return frame_; }
  void SetFrame(std::shared_ptr<PixelTexture> frame) { frame_ = std::move(frame); }

 private:
  std::shared_ptr<PixelTexture> frame_;
};

}  // namespace nk
