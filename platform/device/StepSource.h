// The step counter port in use by one engine (StepSource::Of): a SimulatedStepSource that
// answers the object named kReceiverObject until the front-end installs another.
#pragma once

#include <memory>

#include "platform/device/SimulatedStepSource.h"
#include "platform/device/StepSourcePort.h"
#include "platform/core/Engine.h"

namespace nk {

class Engine;

class StepSource : public PerEngine<StepSource> {
 public:
  // The scene object the step plug-in sends its count to.
  static constexpr const char* kReceiverObject = "StepManager";

  explicit StepSource(Engine& engine);

  StepSourcePort& port() { return *port_; }
  void SetPort(std::unique_ptr<StepSourcePort> port) { port_ = std::move(port); }
  // The simulated source in use, or null when another one is installed.
  SimulatedStepSource* simulated() { return dynamic_cast<SimulatedStepSource*>(port_.get()); }

 private:
  std::unique_ptr<StepSourcePort> port_;
};

}  // namespace nk
