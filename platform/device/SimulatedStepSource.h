// The step counter where the machine has none (desktop, headless runs, tests): a running
// total that the driver or a test sets, sent as decimal text to the receiver's
// "GetStepCountReceiver" each time it is asked once counting has started. Tests can also
// send any text (Report) and see which calls were made.
#pragma once

#include <cstdint>
#include <string>

#include "platform/device/StepSourcePort.h"

namespace nk {

class Engine;

class SimulatedStepSource final : public StepSourcePort {
 public:
  static constexpr const char* kReceiverMethod = "GetStepCountReceiver";

  SimulatedStepSource(Engine& engine, std::string receiverObject);

  void StartCount() override;
  void GetSteps() override;

  // The total the next answers carry.
  void SetTotal(std::int64_t total) { total_ = total; }
  std::int64_t total() const { return total_; }
  // Sends text as the plug-in's message, whatever it holds.
  void Report(std::string text);

  bool counting() const { return counting_; }
  int startCalls() const { return startCalls_; }
  int getCalls() const { return getCalls_; }

 private:
  Engine& engine_;
  std::string receiverObject_;
  std::int64_t total_ = 0;
  bool counting_ = false;
  int startCalls_ = 0;
  int getCalls_ = 0;
};

}  // namespace nk
