// The step counter's wrapper, a scene-wide singleton: starts the counter and asks it for the
// running total, which comes back as the text message "GetStepCountReceiver" to this
// component's object (StepSource::kReceiverObject, "StepManager"). The plug-in also may send
// "Log". A count is taken only from a text that reads as an integer.
#pragma once

#include <string>
#include <string_view>

#include "foundation/scene/Singleton.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/device/MessageReceiver.h"

namespace nk {

class StepManager final : public Singleton<StepManager>, public MessageReceiver {
 public:
  // The running total the plug-in last reported.
  int stepCount = 0;
  // The pedometer screen's object, when one is linked; it carries a StepCountReceiver.
  Ref<GameObject> _stepsController;

  // StartCount, then GetSteps; a failure of either is logged and the next still runs.
  void SetCounter();
  // GetSteps; a failure is logged.
  void GetCounter();
  // The plug-in's message: the running total as decimal text. An empty text, or one that
  // is not an integer, changes nothing.
  void GetStepCountReceiver(const std::string& value);
  void SetStepsController(GameObject* controller) { _stepsController = controller; }
  void Log(const std::string& text);

  bool ReceiveMessage(std::string_view method, const std::string& text) override;
};

}  // namespace nk
