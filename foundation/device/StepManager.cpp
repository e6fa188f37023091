/*
 * Passes step counts from the plug-in to the linked screen. The requests to the StepSource port
 * yield no count themselves; the total arrives as a named text message, which ReceiveMessage
 * routes to GetStepCountReceiver to be parsed, stored and announced.
 */
#include "foundation/device/StepManager.h"

#include <exception>

#include "foundation/device/StepCountReceiver.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/StepSource.h"
#include "platform/text/IntParse.h"

namespace nk {
namespace {

// Logs a std::exception from the one call it wraps, so that SetCounter still reaches GetSteps when
// StartCount throws; a thrown object of another type passes through.
template <class F>
void Guarded(std::string_view what, F call) {
  try {
    call();
  } catch (const std::exception& e) {
    nk::Log::Error("StepManager {}: {}", what, e.what());
  }
}

}  // namespace

void StepManager::SetCounter() {
  StepSourcePort& steps = StepSource::Of(engine()).port();
  Guarded("StartCount", [&] { steps.StartCount(); });
  Guarded("GetSteps", [&] { steps.GetSteps(); });
}

void StepManager::GetCounter() {
  StepSourcePort& steps = StepSource::Of(engine()).port();
  Guarded("GetSteps", [&] { steps.GetSteps(); });
}

void StepManager::GetStepCountReceiver(const std::string& value) {
  if (value.empty()) return;
  const std::optional<int> count = ParseInt32(value);
  if (!count) {
    nk::Log::Warning("StepManager: the step count is not an integer");
    return;
  }
  // The screen's method takes no argument, so the total has to be stored before it is called.
  stepCount = *count;
  nk::Log::Info("StepManager: steps {}", stepCount);
  if (!_stepsController) return;
  if (auto* screen = _stepsController->GetComponent<StepCountReceiver>()) screen->GetStepCountReceiver();
}

void StepManager::Log(const std::string& text) { nk::Log::Info("{}", text); }

bool StepManager::ReceiveMessage(std::string_view method, const std::string& text) {
  if (method == "GetStepCountReceiver") {
    GetStepCountReceiver(text);
    return true;
  }
  if (method == "Log") {
    Log(text);
    return true;
  }
  return false;
}

}  // namespace nk
