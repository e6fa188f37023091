// Lights-off ("SleepDark"): the room goes dark under a night sky, the sleep music plays on
// quietly, and a tap anywhere returns to the sleep top (once: the tap lock holds a second
// tap during the change).
#pragma once

#include <string_view>

#include "alarm_sleep/SleepMenu.h"
#include "platform/anim/Animator.h"
#include "platform/canvas/Button.h"

namespace nk {

class SleepDarkManager final : public SleepMenu {
 public:
  static constexpr std::string_view kMenuName = "SleepDark";

  // The night's state machine with the bools "Open" and "Close".
  Ref<Animator> animator;
  Ref<Button> backButton;

  void LoadSleepTop();

 protected:
  Bar TitleBar() const override { return {.back = BarBack::Hidden}; }
  void OnOpen() override;
  void OnActive() override;
};

}  // namespace nk
