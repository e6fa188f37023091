/*
 * Four loops wait for a condition and differ in what moves meanwhile: fixed frames, fixed frames
 * with short real sleeps, frames as long as the real time passed, or real time alone. Each gives
 * up at a frame count or a steady-clock deadline.
 */
#include "tests/support/Stepping.h"

#include <chrono>
#include <thread>

namespace nk::testing {

bool StepUntil(Engine& engine, const std::function<bool()>& condition, int maxFrames, double dt) {
  for (int i = 0; i < maxFrames; ++i) {
    if (condition()) return true;
    engine.Step(dt);
  }
  // The last step has not been tested yet; with maxFrames 0 this is the only test.
  return condition();
}

bool StepUntilReal(Engine& engine, const std::function<bool()>& condition, double timeoutSeconds, double dt) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
  while (std::chrono::steady_clock::now() < deadline) {
    if (condition()) return true;
    // Engine time is not real time here: a pass steps dt, 1/60 s by default, but sleeps only about
    // 1 ms.
    engine.Step(dt);
    // Another thread does the work: yield the core instead of spinning.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return condition();
}

bool StepRealTime(Engine& engine, const std::function<bool()>& condition, double timeoutSeconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
  auto last = std::chrono::steady_clock::now();
  while (!condition()) {
    // The deadline is looked at after the condition, so one met during the last sleep still
    // counts.
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const auto now = std::chrono::steady_clock::now();
    // A sleep that really took 14 ms steps the engine by 0.014 s. The time Step itself takes falls
    // into the next frame, because last is set to the moment measured before it.
    engine.Step(std::chrono::duration<double>(now - last).count());
    last = now;
  }
  return true;
}

bool WaitReal(const std::function<bool()>& condition, double timeoutSeconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

}  // namespace nk::testing
