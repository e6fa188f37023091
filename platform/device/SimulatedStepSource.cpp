/*
 * Counts the calls made to it and answers through PluginMessages, so the receiver gets the total
 * later, not during GetSteps.
 */
#include "platform/device/SimulatedStepSource.h"

#include "platform/device/PluginMessages.h"

namespace nk {

SimulatedStepSource::SimulatedStepSource(Engine& engine, std::string receiverObject)
    : engine_(engine), receiverObject_(std::move(receiverObject)) {}

void SimulatedStepSource::StartCount() {
  ++startCalls_;
  counting_ = true;
}

void SimulatedStepSource::GetSteps() {
  // Counted before the check, so a request made before StartCount still shows in getCalls.
  ++getCalls_;
  // A counter that was never started has nothing to tell.
  if (!counting_) return;
  Report(std::to_string(total_));
}

void SimulatedStepSource::Report(std::string text) {
  PluginMessages::Of(engine_).Send(receiverObject_, kReceiverMethod, std::move(text));
}

}  // namespace nk
