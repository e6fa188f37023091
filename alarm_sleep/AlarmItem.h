// One row of the alarm list: slot num's time, its on/off switch and its edit button. The
// switch only changes nowActive; the list stores the rows whose state differs from
// isIniActive (the state when the list was opened from the alarm screen) as it closes. The
// edit button closes the list, which then opens the editor of this slot with nowActive.
#pragma once

#include <string>

#include "platform/canvas/Slider.h"
#include "platform/canvas/Text.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace nk {

class AlarmItem final : public Component {
 public:
  int num = 0;
  int isIniActive = 0;
  int nowActive = 0;
  std::string time;
  Ref<Slider> slider;
  Ref<Text> timeText;

  // The switch's value changed.
  void ActiveSlider(float value) { nowActive = value != 0 ? 1 : 0; }
  // Opened from the alarm screen: the switch shows the slot's state.
  void Ini_UI_View();
  // Back from elsewhere: the switch keeps what the user left.
  void Edit_UI_View();
  // The edit button: the list closes and, once closed, opens the editor of this slot.
  void LoadAlarmEdit();
  // "H:M" of a time that may carry seconds: the first two parts as they stand.
  static std::string ShownTime(const std::string& time);

 private:
  void ShowTime();
};

}  // namespace nk
