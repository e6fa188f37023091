/*
 * Subscribes to the button's click on waking and flips the slider's value; a missing button or
 * slider is tolerated.
 */
#include "ui/touch/SliderTap.h"

#include "platform/canvas/Button.h"

namespace nk {

void SliderTap::Awake() {
  if (auto* button = GetComponent<Button>()) button->onClick.AddListener(WhileAlive(this, [this] { ChangeSlider(); }));
}

void SliderTap::ChangeSlider() {
  if (!slider) return;
  slider->SetValue(slider->value() != 0 ? 0.0f : 1.0f);
}

}  // namespace nk
