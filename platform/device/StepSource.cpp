/*
 * Makes a simulated source the first port, bound to the same engine.
 */
#include "platform/device/StepSource.h"

#include "platform/core/Engine.h"

namespace nk {

StepSource::StepSource(Engine& engine) : port_(std::make_unique<SimulatedStepSource>(engine, kReceiverObject)) {}


}  // namespace nk
