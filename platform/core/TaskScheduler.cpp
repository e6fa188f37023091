#include "platform/core/TaskScheduler.h"

#include <exception>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace nk {
namespace {

// Turns a wait as awaited (from now) into the frame or deadline it ends at. Written field by
// field into the record: a copy of the whole variant just built would stall the store.
struct Resolve {
  const Time& time;
  Wait& into;
  void operator()(const FramesWait& w) const { into = FramesWait{w.frames + time.frameCount}; }
  void operator()(const SecondsWait& w) const { into = SecondsWait{w.seconds + time.Now(w.kind), w.kind}; }
  void operator()(const PredicateWait& w) const { into = PredicateWait{w.holds, w.predicate}; }
  void operator()(const FlagWait& w) const { into = FlagWait{w.flag}; }
};

// Whether a resolved wait is over.
struct Over {
  const Time& time;
  // Sums of frame times drift by a few ulps; a deadline that close counts as reached.
  static constexpr double kEpsilon = 1e-7;
  bool operator()(const FramesWait& w) const { return time.frameCount >= w.frames; }
  bool operator()(const SecondsWait& w) const { return time.Now(w.kind) + kEpsilon >= w.seconds; }
  bool operator()(const PredicateWait& w) const { return w.holds(w.predicate); }
  bool operator()(const FlagWait& w) const { return w.flag->load(std::memory_order_acquire); }
};

// The outermost frame of the chain whose object died, or null.
detail::PromiseBase* OutermostAbandoned(detail::PromiseBase* frame) {
  detail::PromiseBase* dead = nullptr;
  for (; frame; frame = frame->parent)
    if (frame->ownerDead()) dead = frame;
  return dead;
}

}  // namespace

namespace detail {

void Suspend(PromiseBase& frame, std::coroutine_handle<> resume, const Wait& wait) {
  WaitSlot& record = *frame.record;
  const Time& time = *record.time;
  std::visit(Resolve{time, record.wait}, wait);
  record.resume = resume;
  record.frame = &frame;
  record.tied = AnyTied(&frame);  // read while the chain is at hand, not every frame
  record.waitFrom = time.frameCount;
}

Workers WorkersOf(const WaitSlot& record) {
  Engine& engine = *static_cast<const TaskRecord&>(record).engine;
  return Workers{&engine.workers(), engine.workersRunning()};
}

}  // namespace detail

void TaskHandle::Stop() {
  if (auto record = record_.lock(); record && !record->ended()) record->state = TaskState::Stopped;
}

TaskScheduler::~TaskScheduler() { Clear(); }

std::shared_ptr<TaskRecord> TaskScheduler::StartRecord(Task<void> task, std::string origin) {
  auto record = std::make_shared<TaskRecord>();
  record->task = std::move(task);
  record->origin = std::move(origin);
  record->engine = &engine_;
  record->time = &engine_.time();
  if (!record->task.valid()) {
    record->state = TaskState::Finished;
    return record;
  }
  record->task.handle().promise().record = record.get();
  record->resume = record->task.handle();
  Resume(*record);
  if (!record->ended()) records_.Add(record);
  return record;
}

void TaskScheduler::Resume(TaskRecord& record) {
  std::exchange(record.resume, nullptr).resume();
  // A chain that waits again has set resume; one that ended has not (done() confirms).
  if (record.resume || !record.task.done()) return;
  Finish(record);
}

void TaskScheduler::Finish(TaskRecord& record) {
  record.state = TaskState::Finished;
  if (auto e = record.task.handle().promise().exception) {
    try {
      std::rethrow_exception(e);
    } catch (const std::exception& ex) {
      Log::Error("Task '{}' ended by an exception: {}", record.origin, ex.what());
    } catch (...) {
      Log::Error("Task '{}' ended by an exception of unknown type", record.origin);
    }
  }
}

bool TaskScheduler::Satisfied(TaskRecord& record) const {
  const Time& time = engine_.time();
  if (record.waitFrom >= time.frameCount) return false;  // a wait begins to count next frame
  return std::visit(Over{time}, record.wait);
}

void TaskScheduler::Step(TaskRecord& record) {
  if (record.ended()) return;
  // The common case first: a chain tied to no object, waiting for frames.
  if (!record.tied) {
    // Its frame lies after the one the wait began in (frames counts at least one).
    if (const auto* frames = std::get_if<FramesWait>(&record.wait)) {
      if (engine_.time().frameCount >= frames->frames) Resume(record);
      return;
    }
  }
  StepOther(record);
}

void TaskScheduler::StepOther(TaskRecord& record) {
  // A frame whose object died is left where it waits; its awaiter goes on without it.
  if (detail::PromiseBase* dead = record.tied ? OutermostAbandoned(record.frame) : nullptr) {
    if (!dead->parent) {
      record.state = TaskState::Stopped;
      return;
    }
    dead->abandoned = true;
    record.frame = dead->parent;
    record.resume = dead->continuation;
    Resume(record);
    return;
  }
  bool due = false;
  try {
    due = Satisfied(record);
  } catch (const std::exception& ex) {
    Log::Error("Task '{}' ended by an exception in its wait: {}", record.origin, ex.what());
    record.state = TaskState::Stopped;
    return;
  }
  if (due) Resume(record);
}

void TaskScheduler::RunDue() {
  records_.Join();
  // A task stopped from outside ends here too: Step sees it first.
  bool anyEnded = false;
  records_.Visit([&](const std::shared_ptr<TaskRecord>& record) {
    Step(*record);
    anyEnded = anyEnded || record->ended();
  });
  if (!anyEnded) return;
  // Freeing a frame runs its destructors, which may start or stop tasks: take the ended
  // records out first.
  std::vector<std::shared_ptr<TaskRecord>> ended;
  records_.Sweep([&](const std::shared_ptr<TaskRecord>& r) {
    if (!r->ended()) return false;
    ended.push_back(r);
    return true;
  });
  for (auto& r : ended) r->task = Task<void>();
}

void TaskScheduler::Clear() {
  for (auto& r : records_.TakeAll()) {
    if (!r->ended()) r->state = TaskState::Stopped;
    r->task = Task<void>();
  }
}

}  // namespace nk
