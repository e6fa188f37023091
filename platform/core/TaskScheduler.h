// Runs the root tasks of one engine: starts them, resumes their waits in the loop's task
// phase, and logs an exception with the task's origin, ending that task only. A
// component's tasks end with it: it stops them when it is deactivated or destroyed
// (Component::StartTask, Component::StopAllTasks).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/FrameList.h"
#include "platform/core/Ref.h"
#include "platform/core/Task.h"

namespace nk {

class Engine;

// A started task: what the task phase reads every frame first (WaitSlot), then the rest.
struct TaskRecord : detail::WaitSlot {
  Engine* engine = nullptr;
  Task<void> task;
  std::string origin;

  bool ended() const { return state != TaskState::Waiting; }
};

// True once the task has finished, failed or been stopped (or was never started).
struct TaskEnded {
  std::weak_ptr<TaskRecord> record;
  bool operator()() const {
    auto r = record.lock();
    return !r || r->ended();
  }
};

// A caller's view of a started task: whether it ended, and a way to stop it.
class TaskHandle {
 public:
  TaskHandle() = default;
  explicit TaskHandle(std::weak_ptr<TaskRecord> record) : record_(std::move(record)) {}
  bool done() const { return TaskEnded{record_}(); }
  // The task never resumes again; its frame is freed in the next task phase.
  void Stop();
  // Awaits the end of the task.
  UntilAwaiter<TaskEnded> Wait() const { return Until(TaskEnded{record_}); }

 private:
  std::weak_ptr<TaskRecord> record_;
};

class TaskScheduler {
 public:
  explicit TaskScheduler(Engine& engine) : engine_(engine) {}
  ~TaskScheduler();
  TaskScheduler(const TaskScheduler&) = delete;
  TaskScheduler& operator=(const TaskScheduler&) = delete;

  // Runs the task at once up to its first wait. The origin names the task in logs.
  TaskHandle Start(Task<void> task, std::string origin) {
    return TaskHandle(StartRecord(std::move(task), std::move(origin)));
  }
  // The same, giving the record itself (a component keeps it, to stop it with itself).
  std::shared_ptr<TaskRecord> StartRecord(Task<void> task, std::string origin);

  // The task phase: resumes every task whose wait is satisfied.
  void RunDue();
  // Ends every task (engine shutdown).
  void Clear();
  std::size_t size() const { return records_.size(); }

 private:
  void Resume(TaskRecord& record);
  // A chain that ran to its end: logs the exception that ended it, if one did.
  [[gnu::cold]] void Finish(TaskRecord& record);
  void Step(TaskRecord& record);
  // Waits on time, predicates and flags, and chains tied to objects.
  void StepOther(TaskRecord& record);
  bool Satisfied(TaskRecord& record) const;

  Engine& engine_;
  FrameList<std::shared_ptr<TaskRecord>> records_;
};

}  // namespace nk
