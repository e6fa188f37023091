// The editor of one alarm slot ("AlarmSettingEditorDialog"), opened from a row of the alarm
// list with the slot and the row's on/off state: the hour and minute wheels, the wake-up
// call, repeat with its seven weekdays, snooze with its interval wheel (5 to 30 minutes) and
// the ring volume, which the effects follow while it moves. Each opening reads the slot's
// stored values afresh (get_alarm_detail.php); until they are in, the controls may still
// show the previous slot's, so saving waits for them. Save is the only way out: it builds
// the fifteen values of set_alarm.php and hands them to "AlarmSettingSaveDialog".
//
// A weekday's counter is flagged while odd. With repeat on, a tap flips its day unless it is
// the last flagged one: then repeat goes off instead and the day keeps its flag.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "alarm_sleep/AlarmRecord.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Slider.h"
#include "platform/canvas/Text.h"
#include "platform/core/Ref.h"
#include "platform/core/Task.h"
#include "ui/dialog/UIDialog.h"
#include "ui/kit/SceneKit.h"
#include "ui/picker/InfTimeScrollController.h"

namespace nk {

class AlarmSettingEditorDialog final : public UIDialog {
 public:
  static constexpr std::string_view kDialogName = "AlarmSettingEditorDialog";
  // The snooze wheel's labels: 5, 10, ..., 30 minutes.
  static constexpr int kSnoozeStep = 5;
  static constexpr int kSnoozeItems = 6;

  struct Args {
    int alarm_id = 1;
    int active_flg = 0;

    template <class Self, class V>
    static void Fields(Self& self, V& v) {
      v.Field("alarm_id", self.alarm_id);
      v.Field("active_flg", self.active_flg);
    }
  };

  Ref<InfTimeScrollController> houreObj;
  Ref<InfTimeScrollController> minObj;
  Ref<Slider> wakeUpSlider;
  Ref<Slider> repeatSlider;
  // Sunday first.
  std::array<Ref<Button>, 7> dayButtons;
  kit::Picture offImage;
  kit::Picture onImage;
  Ref<Slider> snoozeSlider;
  Ref<InfTimeScrollController> snoozeTime;
  Ref<Slider> volumSlider;
  // Shows the volume as a percentage beside its slider.
  Ref<Text> volumText;
  Ref<Button> saveButton;
  Ref<Text> title;
  // One counter per weekday, Sunday first; odd is flagged.
  std::array<int, 7> dayNums{};
  // The values the last save built.
  AlarmRecord param;

  // "HH:MM", each part padded to two digits.
  static std::string AlarmTime(int hour, int minute);
  // The volume cut to two decimals as the slider's value reads in decimal (0.756 gives 0.75,
  // 0.29 stays 0.29, 1 stays 1); outside 0 to 1 it is brought inside.
  static double CutVolume(float value);
  // The snooze wheel's item for a stored interval: interval / 5 - 1, kept to the six items
  // (0 and anything below 5 show the first, 5).
  static int SnoozeIndex(int interval);

  // Whether the slot's stored values have arrived since the opening.
  bool loaded() const { return loaded_; }

  // The repeat switch changed: the weekdays show their flags, or all off while repeat is off.
  void Change_Day_Of_The_Week();
  // num 1: onImage; 0: offImage; anything else leaves the button as it is.
  void ChangeButtonImage(Button* button, int num);
  void OnClickSunday() { OnClickDay(0); }
  void OnClickMonday() { OnClickDay(1); }
  void OnClickTuesday() { OnClickDay(2); }
  void OnClickWednesday() { OnClickDay(3); }
  void OnClickThursday() { OnClickDay(4); }
  void OnClickFriday() { OnClickDay(5); }
  void OnClickSaturday() { OnClickDay(6); }
  // The volume slider moved: the effects' volume follows at once.
  void VolumChange(float value);
  void OnClickSave();

 protected:
  void OnInitialize(const Params& param) override;
  void OnCloseComplete() override;

 private:
  Task<void> GetAlarmDeatil(int id);
  // Puts the controls on the slot's values.
  void Show(const AlarmRecord& record);
  void OnClickDay(int day);
  void ShowLoaded(bool loaded);

  Args args_;
  bool loaded_ = false;
  // Set by the save, so only a close that saved leads on to the confirmation.
  bool saving_ = false;
};

}  // namespace nk
