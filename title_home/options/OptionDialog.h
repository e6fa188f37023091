// The earlier template's option popup: three sliders for the music, effect and voice volumes
// of the legacy sound record (CommonWork's optionWork) and two toggles, the master volume
// and the free voice, in the frame-counted popup of DialogManager. Nothing in the app opens
// it: the app's volumes are the settings screen's. Its window ("Base") holds "Bgm", "Se" and
// "Voice", each with a slider "Slider", and "Button" with the ButtonControllers
// "MasterVolume", "FreeVoice" and "Close".
#pragma once

#include "platform/canvas/Slider.h"
#include "platform/core/Ref.h"
#include "platform/core/Task.h"
#include "ui/dialog/DialogManager.h"
#include "ui/touch/ButtonController.h"

namespace nk {

struct OptionWork;

class OptionDialog final : public DialogManager {
 public:
  static constexpr int kCloseFrames = 8;

  Ref<Slider> bgmSlider, seSlider, voiceSlider;
  Ref<ButtonController> masterVolumeButton, freeVoiceButton, closeButton;

  // Sets the buttons' hover-sound switch and shows each toggle as its flag stands.
  void Init(bool _buttonOverSe);
  // Flips the master-volume flag (all volumes muted or not) and shows it.
  void OnMasterVolume();
  void OnFreeVoice();
  // The unbound sound-enable handler: shows the flags as they stand.
  void OnSoundEnable() { RefreshButtons(); }
  // Closes over kCloseFrames frames from the next frame, and the popup goes with it.
  void OnClose();

 protected:
  void Awake() override;
  void Update() override;

 private:
  OptionWork* Work() const;
  void RefreshButtons();
  Task<void> CloseNextFrame();
};

}  // namespace nk
