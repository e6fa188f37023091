// Runs the root tasks of one engine: starts them, resumes their waits in the loop's task
// phase, ends them with their owner, and logs an exception with the task's origin, ending
// that task only.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Task.h"

namespace nk {

class Engine;

struct TaskRecord {
  Task<void> task;
  std::coroutine_handle<> resume;  // innermost suspended coroutine of the chain
  Wait wait;
  double waitUntil = 0;            // resolved deadline of a Seconds or RealSeconds wait
  std::int64_t waitFrom = 0;       // frame in which the wait began
  std::weak_ptr<void> ownerLife;
  bool hasOwner = false;
  std::string origin;
  bool running = false;
  bool cancelled = false;
  bool finished = false;
  Engine* engine = nullptr;
};

// A caller's view of a started task: whether it ended, and a way to stop it.
class TaskHandle {
 public:
  TaskHandle() = default;
  explicit TaskHandle(std::weak_ptr<TaskRecord> record) : record_(std::move(record)) {}
  // True once the task has finished, failed or been stopped.
  bool done() const;
  // The task never resumes again; its frame is freed in the next task phase.
  void Stop();
  // Awaits the end of the task.
  WaitAwaiter Wait() const;

 private:
  std::weak_ptr<TaskRecord> record_;
};

class TaskScheduler {
 public:
  explicit TaskScheduler(Engine& engine) : engine_(engine) {}
  ~TaskScheduler();
  TaskScheduler(const TaskScheduler&) = delete;
  TaskScheduler& operator=(const TaskScheduler&) = delete;

  // Runs the task at once up to its first wait. With an owner, the task ends when the
  // owner dies. The origin names the task in logs.
  TaskHandle Start(Task<void> task, std::string origin, const LifeTracked* owner = nullptr);
  std::shared_ptr<TaskRecord> StartRecord(Task<void> task, std::string origin, const LifeTracked* owner);

  // The task phase: resumes every task whose wait is satisfied.
  void RunDue();
  // Ends every task (engine shutdown).
  void Clear();
  std::size_t size() const { return records_.size() + pending_.size(); }

 private:
  void Resume(TaskRecord& record);
  bool Satisfied(const TaskRecord& record) const;

  Engine& engine_;
  std::vector<std::shared_ptr<TaskRecord>> records_;
  std::vector<std::shared_ptr<TaskRecord>> pending_;
  bool inPhase_ = false;
};

}  // namespace nk
