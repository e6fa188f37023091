// Shows the device's battery on a slider in three steps: full (1) from 70 %, 0.7 from 30 %,
// 0.3 below; a device that reports no level leaves the slider as it is.
#pragma once

#include <optional>

#include "platform/canvas/Slider.h"
#include "platform/core/Component.h"

namespace nk {

class BatteryCheck final : public Component {
 public:
  Ref<Slider> slider;
  // The last level read.
  float level = 0;

  // The step shown for a level, compared in double precision (a level of 0.70 read in
  // single precision lies below 0.7); none for a negative level.
  static std::optional<float> StepFor(float level);

 protected:
  void Update() override;
};

}  // namespace nk
