/*
 * Hands all three volumes to the sound manager in one call, while the minimum and maximum
 * operations only set the value of a slider found by name and make no call to the sound manager
 * themselves.
 */
#include "foundation/sound/SoundOption.h"

#include "foundation/sound/SoundManager.h"

namespace nk::GameOption {

void SoundOption::ApplyVolumes() const {
  SoundManager* sound = SoundManager::InScene(engine());
  if (!sound) return;
  // A slider the scene left out keeps its channel's present volume.
  sound->SetVolume(bgmSlider ? bgmSlider->value() : sound->bgmVolume(),
                   seSlider ? seSlider->value() : sound->seVolume(),
                   voiceSlider ? voiceSlider->value() : sound->voiceVolume());
}

// Null has two causes: a name outside the three, or a slider that is not bound.
Slider* SoundOption::SliderNamed(std::string_view settingName) const {
  if (settingName == "BGM") return bgmSlider.get();
  if (settingName == "SE") return seSlider.get();
  if (settingName == "Voice") return voiceSlider.get();
  return nullptr;
}

void SoundOption::OnVolumeMin(std::string_view settingName) {
  if (Slider* slider = SliderNamed(settingName)) slider->SetValue(0);
}

void SoundOption::OnVolumeMax(std::string_view settingName) {
  if (Slider* slider = SliderNamed(settingName)) slider->SetValue(1);
}

}  // namespace nk::GameOption
