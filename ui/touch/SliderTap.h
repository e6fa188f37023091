// Toggles a slider between 0 and 1 by a tap: any other value than 0 becomes 0, and 0
// becomes 1. A button on the same object triggers it.
#pragma once

#include "platform/canvas/Slider.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace nk {

class SliderTap final : public Cloneable<SliderTap> {
 public:
  Ref<Slider> slider;

  void ChangeSlider();

 protected:
  void Awake() override;
};

}  // namespace nk
