// The tub filling's setting screen ("BathBoilSetTimer"): minutes and seconds on two wheels,
// preset with the time used last (two minutes the first time), and the start of the
// countdown. 00:00 starts nothing.
#pragma once

#include <string_view>

#include "bath/BathMenu.h"
#include "bath/BathWheels.h"

namespace nk {

class BathBoilSetTimerManager final : public BathMenu {
 public:
  static constexpr std::string_view kMenuName = "BathBoilSetTimer";

  BathWheels wheels;

  void LoadBathBoilSetTimer();

  void OnActive() override;

 protected:
  Bar TitleBar() override;
  Task<void> PrepareAsync() override;
};

}  // namespace nk
