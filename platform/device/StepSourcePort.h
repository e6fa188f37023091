// The device's step counter plug-in as a port: it starts counting and, when asked, answers
// with the running total as a text message (PluginMessages) to the receiver object it was
// given. Both calls may throw JavaException, as the bridge would.
#pragma once

namespace nk {

class StepSourcePort {
 public:
  virtual ~StepSourcePort() = default;
  virtual void StartCount() = 0;
  // The answer comes later, as a message, or never.
  virtual void GetSteps() = 0;
};

}  // namespace nk
