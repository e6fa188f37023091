// The small volume panel: three sliders (0 to 1) whose values go to the sound manager
// together, and buttons that set one slider to its minimum or maximum. The scene binds the
// controls to these operations. The panel saves nothing: the saved volumes belong to the
// settings screen.
#pragma once

#include <string_view>

#include "platform/canvas/Slider.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace nk::GameOption {

class SoundOption final : public Component {
 public:
  Ref<Slider> bgmSlider;
  Ref<Slider> seSlider;
  Ref<Slider> voiceSlider;

  // Each applies all three slider values at once.
  void OnChangeBgmVolume() { ApplyVolumes(); }
  void OnChangeSeVolume() { ApplyVolumes(); }
  void OnChangeVoiceVolume() { ApplyVolumes(); }
  // Set the slider named "BGM", "SE" or "Voice" (exactly) to 0 or 1; other names do nothing.
  void OnVolumeMin(std::string_view settingName);
  void OnVolumeMax(std::string_view settingName);
  void Setup() {}
  void SaveSoundOption() {}
  void OnInit() {}

 private:
  void ApplyVolumes() const;
  Slider* SliderNamed(std::string_view settingName) const;
};

}  // namespace nk::GameOption
