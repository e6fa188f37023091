#include "platform/core/Engine.h"

#include <cmath>

#include "platform/core/Assert.h"

namespace nk {
namespace {
Engine* current = nullptr;
}

Engine::Engine(std::shared_ptr<Clock> clock)
    : clock_(std::move(clock)), loop_(*this), tasks_(*this), timers_(*this), previous_(current) {
  startMonotonic_ = clock_->MonotonicSeconds();
  scenes_ = std::make_unique<SceneManager>(*this);
  current = this;
}

Engine::~Engine() {
  tasks_.Clear();
  scenes_->Shutdown();
  tasks_.Clear();  // destroy hooks may have started more
  timers_.Clear();
  scenes_.reset();
  services_.clear();
  while (!serviceOrder_.empty()) serviceOrder_.pop_back();
  if (current == this) current = previous_;
}

Engine& Engine::Current() {
  NK_ASSERT(current, "no engine is running");
  return *current;
}

Engine* Engine::CurrentOrNull() { return current; }

void Engine::StepSeconds(double seconds, double dt) {
  const auto frames = static_cast<long>(std::ceil(seconds / dt - 1e-9));
  for (long i = 0; i < frames; ++i) Step(dt);
}

void Engine::SetPaused(bool paused) {
  if (paused_ == paused) return;
  paused_ = paused;
  applicationPause.Invoke(paused);
}

void Engine::SetFocused(bool focused) { applicationFocus.Invoke(focused); }

}  // namespace nk
