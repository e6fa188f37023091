// The companion's call while an alarm rings: the alarm sound loops at the loudest volume of
// the slots that ring together until the user taps the call. The tap stops the sound, gives
// the effects their own volume back, puts the companion on the home model when the
// character selector shows another character, and opens the wake-up talk
// ("AlarmCallStopDialog") over this dialog; that talk closes both.
#pragma once

#include <string_view>

#include "characters/MenuModelController.h"
#include "platform/canvas/Text.h"
#include "platform/core/Ref.h"
#include "platform/core/Task.h"
#include "ui/dialog/UIDialog.h"
#include "ui/header/HeaderPorts.h"

namespace nk {

class AlarmCallDialog final : public UIDialog {
 public:
  static constexpr std::string_view kDialogName = "AlarmCallDialog";
  static constexpr std::string_view kStopDialog = "AlarmCallStopDialog";
  static constexpr std::string_view kAlarmSound = "SE_001";

  // Set in the scene: the selector whose chosen character the shop and memory screens show.
  Ref<CharaSelectionPort> charaChange;
  Ref<MenuModelController> modelController;
  // What the call says: waking up, or the plain alarm.
  Ref<Text> message;

  // The tap on the call; later taps do nothing.
  void OnClick();

 protected:
  // "WakeUp" (int) and "Volum" (float, the ring volume).
  void OnInitialize(const Params& param) override;
  void OnOpenComplete() override;
  void OnClose() override;

 private:
  Task<void> GetCharacterDate();

  int wakeUp_ = 0;
  float volume_ = 1;
  bool ringing_ = false;
  bool answered_ = false;
};

}  // namespace nk
