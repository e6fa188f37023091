// The pedometer's screen ("StepsMenu", title "pedometer"): today's steps and distance by
// the step accounting, the companion at the home point greeting the user, the opening
// reported to the server (set_open_pedometer.php) each time the screen becomes active with
// its gains counted up in the header, the help on the first visit, and the way on to the
// bath calendar.
#pragma once

#include <string_view>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Task.h"
#include "ui/navigation/FeatureMenu.h"

namespace nk {

class SetHeaderState;
class StepsController;

class StepsMenu final : public FeatureMenu {
 public:
  static constexpr std::string_view kMenuName = "StepsMenu";
  static constexpr std::string_view kTitleKey = "pedometer";
  static constexpr std::string_view kCalendarMenu = "CalendarMenu";

  Ref<GameObject> _stepCounterObj;
  Ref<GameObject> _unstepCounterObj;
  Ref<StepsController> _stepsController;
  Ref<GameObject> android_Notice;
  Ref<SetHeaderState> headerState;

  StepsMenu();

  void OnOpen() override;
  void OnActive() override;
  void OnClickCalender();

  // The greeting's home-talk key: "steps_top_" + n, then "_0" + the companion's id.
  static std::string GreetingKey(int n, int characterId);

 protected:
  void InitializeScreen() override;

 private:
  Task<void> OpenReport();
};

}  // namespace nk
