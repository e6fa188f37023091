// The plan's result ("BathPrivateResult"): the four lines the rules wrote, and the plan's
// reward, asked of the server each time the screen becomes active and counted up in the
// status header. From here the user bathes now (the plan's timer) or not (the bath top).
#pragma once

#include <string_view>

#include "bath/BathMenu.h"
#include "platform/canvas/Text.h"
#include "ui/header/SetHeaderState.h"

namespace nk {

class BathPrivateResultManager final : public BathMenu {
 public:
  static constexpr std::string_view kMenuName = "BathPrivateResult";

  // Lines 1 to 4: the best bath hour, the advice, the temperature's and the time's advice.
  Ref<Text> bathTimeZone;
  Ref<Text> advisu;
  Ref<Text> temperatureAdvice;
  Ref<Text> timeAdvice;
  Ref<SetHeaderState> headerState;
  // The reply of the last request has been handled.
  bool isApiEnd = false;

  void LoadBathing();
  void LoadNobathing();

  void OnActive() override;

 protected:
  Bar TitleBar() override;
  Task<void> PrepareAsync() override;

 private:
  Task<void> Set_Dicerning_Bath();
};

}  // namespace nk
