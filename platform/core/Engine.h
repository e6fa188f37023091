// The engine context of one app run (or one test): clock and frame time, the loop, the
// scenes, the tasks, the timers and the per-engine services of the layers above. Each test
// builds its own; the main thread's current engine is the one most recently constructed
// and still alive.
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

namespace nk {

class Engine {
 public:
  explicit Engine(std::shared_ptr<Clock> clock = std::make_shared<ManualClock>());
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static Engine* CurrentOrNull();

  // One frame of dt real seconds.
  void Step(double dt) { loop_.Step(dt); }
  // Steps whole frames of dt until at least seconds have passed.
  void StepSeconds(double seconds, double dt = 1.0 / 60);

  const Time& time() const { return time_; }
  Time& mutableTime() { return time_; }
  void SetTimeScale(float scale) { time_.timeScale = scale; }
  Clock& clock() const { return *clock_; }

  Loop& loop() { return loop_; }
  SceneManager& scenes() { return *scenes_; }
  TaskScheduler& tasks() { return tasks_; }
  TimerQueue& timers() { return timers_; }
  void Post(std::function<void()> fn) { loop_.Post(std::move(fn)); }

  // The per-engine instance of a service of a layer above, made on first use with
  // T(Engine&) and destroyed with the engine, after the scenes.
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
  template <class T>
  T* FindService() {
    auto it = services_.find(std::type_index(typeid(T)));
    return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
  }

  // Work running on worker threads for this engine's tasks (see RunOnWorker).
  const std::shared_ptr<std::atomic<int>>& workersRunning() const { return workersRunning_; }
  // When set, each frame first waits (in real time, at most a few seconds) for the worker
  // threads to finish, so that runs with a stepped clock see their results in the next
  // frame every time: the headless driver and tests use it.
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

 private:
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
  Engine* previous_ = nullptr;

  friend class Loop;
};

}  // namespace nk
