// Stepping helpers for tests: time moves only when a test steps it, and every wait is
// bounded so that no test can hang.
#pragma once

#include <functional>

#include "platform/core/Engine.h"

namespace nk::testing {

inline constexpr double kFrame = 1.0 / 60;

// Steps frames of dt until the condition holds; false if it still fails after maxFrames.
bool StepUntil(Engine& engine, const std::function<bool()>& condition, int maxFrames = 600, double dt = kFrame);

// Like StepUntil, for conditions met by another thread (a server, a worker): also waits
// real time, at most timeoutSeconds.
bool StepUntilReal(Engine& engine, const std::function<bool()>& condition, double timeoutSeconds = 10,
                   double dt = kFrame);

// Steps frames of the real time that passed (for a real audio device) until the condition
// holds; false if it still fails after timeoutSeconds.
bool StepRealTime(Engine& engine, const std::function<bool()>& condition, double timeoutSeconds);

// Waits real time, without stepping, until a condition met by another thread (a device
// playing out its queue) holds; false after timeoutSeconds.
bool WaitReal(const std::function<bool()>& condition, double timeoutSeconds);

}  // namespace nk::testing
