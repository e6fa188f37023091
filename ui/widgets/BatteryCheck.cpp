/*
 * Stores the level each frame, slider or not, and moves the slider when a step exists.
 */
#include "ui/widgets/BatteryCheck.h"

#include "platform/device/Battery.h"

namespace nk {

std::optional<float> BatteryCheck::StepFor(float level) {
  const double l = level;
  // The first match wins: 0.5 misses 0.7, passes 0.3 and gives 0.7.
  if (l >= 0.7) return 1.0f;
  if (l >= 0.3) return 0.7f;
  if (l >= 0) return 0.3f;
  return std::nullopt;
}

void BatteryCheck::Update() {
  level = Battery::Of(engine()).Level();
  if (!slider) return;
  if (const std::optional<float> step = StepFor(level)) slider->SetValue(*step);
}

}  // namespace nk
