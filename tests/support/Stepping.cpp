#include "tests/support/Stepping.h"

#include <chrono>
#include <thread>

namespace nk::testing {

bool StepUntil(Engine& engine, const std::function<bool()>& condition, int maxFrames, double dt) {
  for (int i = 0; i < maxFrames; ++i) {
    if (condition()) return true;
    engine.Step(dt);
  }
  return condition();
}

bool StepUntilReal(Engine& engine, const std::function<bool()>& condition, double timeoutSeconds, double dt) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
  while (std::chrono::steady_clock::now() < deadline) {
    if (condition()) return true;
    engine.Step(dt);
    // Another thread does the work: yield the core instead of spinning.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return condition();
}

}  // namespace nk::testing
