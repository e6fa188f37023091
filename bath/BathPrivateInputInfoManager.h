// The plan's input screen ("BathPrivateInputInfo"): the planned bath time and bedtime on the
// hour scale of 00 to 30 (past midnight is 24:00 to 30:55) in steps of five minutes, the
// bath style and the water temperature, standing on what was saved last time. Its decision
// refuses a bedtime before the bath time with a dialog; otherwise it saves the inputs, runs
// the plan's rules into the user record and shows their result.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "bath/BathMenu.h"
#include "bath/BathPrivateMacro.h"
#include "platform/canvas/Dropdown.h"
#include "ui/menu/MenuTransitionSlideOutItems.h"
#include "ui/picker/InfTimeScrollController.h"
#include "ui/picker/LimTimeScrollController.h"

namespace nk {

class BathPrivateInputInfoManager final : public BathMenu {
 public:
  static constexpr std::string_view kMenuName = "BathPrivateInputInfo";
  // The captions of the two lists, in their order: the saved positions index them.
  static constexpr std::array<std::string_view, 4> kStyles = {"全身浴", "半身浴", "ミスト浴", "シャワー"};
  static constexpr std::array<std::string_view, 5> kTemperatures = {"42℃", "41℃", "40℃", "39℃", "38℃"};
  // The hour wheels' rows (00 to 30) and the minute wheels' five-minute values.
  static constexpr int kHourRows = 31;
  static constexpr int kMinuteStep = 5;

  // The lists, whose captions show the choice.
  Ref<Dropdown> temperatureDB;
  Ref<Dropdown> styleDB;
  // The hour wheels (rows 00 to 30) and the endless minute wheels (00 to 55).
  Ref<LimTimeScrollController> bathingTimeMin;
  Ref<InfTimeScrollController> bathingTimeSec;
  Ref<LimTimeScrollController> bedTimeMin;
  Ref<InfTimeScrollController> bedTimeSec;

  // The decision button.
  void LoadBathPrivateResult();

  // The rules' input from the controls as they stand (minutes on the 0-30 hour scale).
  BathPlanInput Inputs();

  void OnOpen() override;
  void OnActive() override;

 protected:
  Bar TitleBar() override;
  Task<void> PrepareAsync() override;

 private:
  void Slide(SlideOutDirection direction);
};

}  // namespace nk
