// What the texture loaders of a model ask of the screen image that shows the home model
// (found on the home scene's object "ModelController"): hide it while a colour loads, show
// it again after.
#pragma once

namespace nk {

class HomeModelImage {
 public:
  static constexpr const char* kObjectName = "ModelController";

  virtual ~HomeModelImage() = default;
  // 1 opaque, 0 transparent; other values do nothing.
  virtual void SetModelOpacity(int fade) = 0;
};

}  // namespace nk
