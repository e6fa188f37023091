// The app context of one app run (or one test): clock and frame time, the loop, the
// scenes, the tasks, the timers and the per-engine services of the layers above. Nothing
// of it is process-wide: each test builds its own, and engines alive side by side share
// nothing. Everything reaches it through the object it runs in (engine()) or a parameter.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Event.h"
#include "platform/core/Loop.h"
#include "platform/core/SceneManager.h"
#include "platform/core/TaskScheduler.h"
#include "platform/core/Time.h"
#include "platform/core/TimerQueue.h"
#include "platform/core/WorkerPool.h"

namespace nk {

class Engine {
 public:
  explicit Engine(std::shared_ptr<Clock> clock = std::make_shared<ManualClock>());
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // One frame of dt real seconds.
  void Step(double dt) { loop_.Step(dt); }
  // Steps whole frames of dt until at least seconds have passed.
  void StepSeconds(double seconds, double dt = 1.0 / 60);

  const Time& time() const { return time_; }
  void SetTimeScale(float scale) { time_.timeScale = scale; }
  Clock& clock() const { return *clock_; }

  Loop& loop() { return loop_; }
  SceneManager& scenes() { return *scenes_; }
  TaskScheduler& tasks() { return tasks_; }
  TimerQueue& timers() { return timers_; }
  void Post(std::function<void()> fn) { loop_.Post(std::move(fn)); }

  // The engine's worker threads: RunOnWorker's, and any work handed off the main thread.
  WorkerPool& workers() { return *workers_; }
  // Work running on worker threads for this engine's tasks (see RunOnWorker).
  const std::shared_ptr<std::atomic<int>>& workersRunning() const { return workersRunning_; }
  // When set, each frame first waits (in real time, at most kFrameWorkerWaitSeconds) for
  // the worker threads to finish, so that runs with a stepped clock see their results in
  // the next frame every time: the headless driver and tests use it.
  static constexpr double kFrameWorkerWaitSeconds = 5;
  void SetFramesWaitForWorkers(bool wait) { framesWaitForWorkers_ = wait; }
  bool framesWaitForWorkers() const { return framesWaitForWorkers_; }
  // Waits for the worker threads to finish; false if they still run after the time-out.
  bool WaitForWorkers(double timeoutSeconds) const;

  // The app going to the background (true) and back (false).
  void SetPaused(bool paused);
  void SetFocused(bool focused);
  bool paused() const { return paused_; }
  Event<bool> applicationPause;
  Event<bool> applicationFocus;
  // Asks the front-end to end the run after this frame.
  void Quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  // Grows whenever an object of this engine is added, moved, reordered, activated,
  // deactivated or destroyed, or a component is added, enabled, disabled or destroyed:
  // caches built from the tree (the UI raycast's) rebuild once it has moved on.
  std::uint64_t structureVersion() const { return structureVersion_; }

 private:
  // The per-engine instance of T, made on first use with T(Engine&) and destroyed with the
  // engine, after the scenes, in the reverse order of making. Reached as T::Of(engine).
  template <class T>
  T& Service() {
    auto it = services_.find(std::type_index(typeid(T)));
    if (it != services_.end()) return *static_cast<T*>(it->second.get());
    auto owned = std::shared_ptr<T>(new T(*this));
    T& ref = *owned;
    services_.emplace(std::type_index(typeid(T)), owned);
    serviceOrder_.push_back(std::move(owned));
    return ref;
  }

  // First, so that it ends last: work queued by the scenes' and services' destruction
  // still runs (and what it captured is freed) before the engine is gone.
  std::unique_ptr<WorkerPool> workers_ = std::make_unique<WorkerPool>();
  std::shared_ptr<Clock> clock_;
  Time time_;
  double startMonotonic_ = 0;
  Loop loop_;
  std::unique_ptr<SceneManager> scenes_;
  TaskScheduler tasks_;
  TimerQueue timers_;
  std::unordered_map<std::type_index, std::shared_ptr<void>> services_;
  std::vector<std::shared_ptr<void>> serviceOrder_;
  std::shared_ptr<std::atomic<int>> workersRunning_ = std::make_shared<std::atomic<int>>(0);
  bool framesWaitForWorkers_ = false;
  bool paused_ = false;
  bool quitRequested_ = false;
  std::uint64_t structureVersion_ = 0;

  friend class Loop;
  friend class GameObject;
  template <class T>
  friend class PerEngine;
};

// Base of a per-engine service: T::Of(engine) is the engine's one instance, made on first
// use with T(Engine&).
template <class T>
class PerEngine {
 public:
  static T& Of(Engine& engine) { return engine.Service<T>(); }
};

}  // namespace nk
