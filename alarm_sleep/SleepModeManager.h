// Sleep mode ("SleepMode"): the user is going to bed. Before it opens it asks the server
// whether an alarm is set, and the companion says so; the room dims, the sleep music plays
// at half the music volume, and the user goes to sleep at once or asks to be talked to
// sleep. Its own back button returns to the sleep top.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "alarm_sleep/SleepMenu.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Text.h"

namespace nk {

class SleepModeManager final : public SleepMenu {
 public:
  static constexpr std::string_view kMenuName = "SleepMode";
  static constexpr std::string_view kMusic = "MERLO_M12";

  Ref<Button> backButton;
  // The alarms that are set, under the bed.
  Ref<Text> alarmText;
  // The answer of the last alarm query.
  bool isAlarm = false;

  void LoadSleep();
  void LoadSupport();
  void Sleep();
  void TalkEnd();
  // Whether get_alarm_sleep.php's reply says an alarm is set: its "alarm" is a list whose
  // first element is an object holding "alarm_time" (not null). Anything else reads as none.
  static bool AlarmIsSet(const nlohmann::json& reply);
  // The line under the bed: the times ("HH:MM") of the reply's alarms when one is set.
  static std::string AlarmLine(const nlohmann::json& reply);

 protected:
  Bar TitleBar() const override { return {.back = BarBack::Hidden}; }
  Task<void> PrepareAsync() override;
  void OnOpen() override;
  void OnActive() override;

 private:
  Task<void> GetAlarmSleep();
};

}  // namespace nk
