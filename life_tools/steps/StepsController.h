// The step accounting on the pedometer screen's object: registered with the step counter's
// wrapper, it accounts every total that arrives (also while another screen shows, once the
// pedometer screen has been opened), saves the tally in the history repository and uploads
// the dated counts (set_user_steps.php) without waiting for them.
#pragma once

#include <vector>

#include "foundation/device/StepCountReceiver.h"
#include "life_tools/steps/StepAccounting.h"
#include "platform/canvas/Text.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace nk {

class StepsController final : public Component, public StepCountReceiver {
 public:
  static constexpr const char* kNoticeText = "歩数は0時で日ごとに区切られ、カレンダーでふり返れます。";

  Ref<Text> _stepCounter;
  Ref<Text> _stepLength;
  Ref<Text> _andText;
  // The working count of the last accounting.
  int _steps = 0;
  // The object registered with the step counter's wrapper: this component's own.
  Ref<GameObject> _stepController;

  // Registers, shows the notice, asks the counter for a fresh total and accounts the total
  // known so far; the fresh one comes later and is accounted again.
  void GetCounter();
  void GetStepCountReceiver() override;
  void StepsApi(const std::vector<StepUpload>& entries);
  void setMeterCounter();

 private:
  void Register();
};

}  // namespace nk
