// The sleep top ("SleepTop"): the way into sleep mode, whose entry reports a sleep tap to
// the server and counts its gains up in the header, and the way to the alarm's screen. An
// entry from the home or the alarm screen greets the user (or opens the help on the first
// visit); a return from inside the chain starts the home music again and slides the
// companion back in.
#pragma once

#include <string>
#include <string_view>

#include "alarm_sleep/SleepMenu.h"
#include "characters/MenuModelController.h"
#include "ui/header/SetHeaderState.h"

namespace nk {

class SleepTopManager final : public SleepMenu {
 public:
  static constexpr std::string_view kMenuName = "SleepTop";
  static constexpr int kHelpPages = 2;

  Ref<MenuModelController> modelController;
  Ref<SetHeaderState> headerState;
  // The menu that was current as this screen opened.
  std::string beforeMenuName;

  void LoadSleep();
  void LoadAlarm();
  void TalkEnd();
  // Whether the screen was entered from the home or the alarm screen (not from the chain).
  static bool EnteredFromOutside(std::string_view before);

 protected:
  Bar TitleBar() const override { return {.back = BarBack::Home, .helpPages = kHelpPages}; }
  void OnOpen() override;
  void OnActive() override;

 private:
  Task<void> Set_Sleep_Tap();
};

}  // namespace nk
