/*
 * Sets up an engine, steps it, passes on pause and focus changes and tears it down. Teardown order
 * matters: workers finish first, then tasks, scenes, timers and services go, so scene hooks can
 * still use the services.
 */
#include "platform/core/Engine.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <thread>

#include "platform/core/Assert.h"

namespace nk {

Engine::Engine(std::shared_ptr<Clock> clock) : clock_(std::move(clock)), loop_(*this), tasks_(*this), timers_(*this) {
  startMonotonic_ = clock_->MonotonicSeconds();
  scenes_ = std::make_unique<SceneManager>(*this);
}

Engine::~Engine() {
  // Work on worker threads may still reach objects of this engine: let it end first.
  if (!WaitForWorkers(30)) std::fprintf(stderr, "engine: worker threads still running at shutdown\n");
  tasks_.Clear();
  scenes_->Shutdown();
  tasks_.Clear();  // destroy hooks may have started more
  timers_.Clear();
  scenes_.reset();
  // serviceOrder_ still owns each service, so this destroys none; popping from the back then ends
  // them in reverse order of making.
  services_.clear();
  while (!serviceOrder_.empty()) serviceOrder_.pop_back();
}

void Engine::StepSeconds(double seconds, double dt) {
  // The 1e-9 absorbs rounding: a quotient of 60.0000000001 gives 60 frames, while 60.5 gives 61.
  const auto frames = static_cast<long>(std::ceil(seconds / dt - 1e-9));
  for (long i = 0; i < frames; ++i) Step(dt);
}

bool Engine::WaitForWorkers(double timeoutSeconds) const {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
  // Polls, and tests the count before the deadline, so a zero time-out still succeeds when nothing
  // runs.
  while (workersRunning_->load() > 0) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  return true;
}

void Engine::SetPaused(bool paused) {
  if (paused_ == paused) return;
  paused_ = paused;
  applicationPause.Invoke(paused);
}

void Engine::SetFocused(bool focused) { applicationFocus.Invoke(focused); }

}  // namespace nk
