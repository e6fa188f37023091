#include "platform/core/TaskScheduler.h"

#include <exception>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace nk {

namespace detail {

void Suspend(TaskRecord* record, std::coroutine_handle<> resume, Wait wait) {
  const Time& time = record->engine->time();
  record->resume = resume;
  record->waitFrom = time.frameCount;
  if (wait.kind == Wait::Kind::Seconds) record->waitUntil = time.time + wait.seconds;
  if (wait.kind == Wait::Kind::RealSeconds) record->waitUntil = time.unscaledTime + wait.seconds;
  if (wait.kind == Wait::Kind::Frames) wait.frames += time.frameCount;
  record->wait = std::move(wait);
}

}  // namespace detail

bool TaskHandle::done() const {
  auto record = record_.lock();
  return !record || record->finished || record->cancelled;
}

void TaskHandle::Stop() {
  if (auto record = record_.lock()) record->cancelled = true;
}

WaitAwaiter TaskHandle::Wait() const {
  return Until([record = record_] {
    auto r = record.lock();
    return !r || r->finished || r->cancelled;
  });
}

TaskScheduler::~TaskScheduler() { Clear(); }

TaskHandle TaskScheduler::Start(Task<void> task, std::string origin, const LifeTracked* owner) {
  return TaskHandle(StartRecord(std::move(task), std::move(origin), owner));
}

std::shared_ptr<TaskRecord> TaskScheduler::StartRecord(Task<void> task, std::string origin, const LifeTracked* owner) {
  auto record = std::make_shared<TaskRecord>();
  record->task = std::move(task);
  record->origin = std::move(origin);
  record->engine = &engine_;
  if (owner) {
    record->ownerLife = owner->LifeToken();
    record->hasOwner = true;
  }
  if (!record->task.valid()) {
    record->finished = true;
    return record;
  }
  record->task.handle().promise().record = record.get();
  record->resume = record->task.handle();
  Resume(*record);
  if (!record->finished) (inPhase_ ? pending_ : records_).push_back(record);
  return record;
}

void TaskScheduler::Resume(TaskRecord& record) {
  auto handle = std::exchange(record.resume, nullptr);
  record.running = true;
  handle.resume();
  record.running = false;
  if (!record.task.done()) return;
  record.finished = true;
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

bool TaskScheduler::Satisfied(const TaskRecord& record) const {
  const Time& time = engine_.time();
  if (record.waitFrom >= time.frameCount) return false;  // a wait begins to count next frame
  // Sums of frame times drift by a few ulps; a deadline that close counts as reached.
  constexpr double kEpsilon = 1e-7;
  switch (record.wait.kind) {
    case Wait::Kind::Frames: return time.frameCount >= record.wait.frames;
    case Wait::Kind::Seconds: return time.time + kEpsilon >= record.waitUntil;
    case Wait::Kind::RealSeconds: return time.unscaledTime + kEpsilon >= record.waitUntil;
    case Wait::Kind::Until: return record.wait.predicate();
    case Wait::Kind::Flag: return record.wait.flag->load(std::memory_order_acquire);
  }
  return false;
}

void TaskScheduler::RunDue() {
  inPhase_ = true;
  for (std::size_t i = 0; i < records_.size(); ++i) {
    TaskRecord& record = *records_[i];
    if (record.finished || record.cancelled) continue;
    if (record.hasOwner && record.ownerLife.expired()) {
      record.cancelled = true;
      continue;
    }
    bool due = false;
    try {
      due = Satisfied(record);
    } catch (const std::exception& ex) {
      Log::Error("Task '{}' ended by an exception in its wait: {}", record.origin, ex.what());
      record.cancelled = true;
      continue;
    }
    if (due) Resume(record);
  }
  inPhase_ = false;
  // Freeing a frame runs its destructors, which may start or stop tasks: move the ended
  // records out first.
  std::vector<std::shared_ptr<TaskRecord>> ended;
  std::erase_if(records_, [&](const std::shared_ptr<TaskRecord>& r) {
    if (!r->finished && !r->cancelled) return false;
    ended.push_back(r);
    return true;
  });
  for (auto& r : pending_) records_.push_back(std::move(r));
  pending_.clear();
  for (auto& r : ended) r->task = Task<void>();
}

void TaskScheduler::Clear() {
  auto records = std::move(records_);
  auto pending = std::move(pending_);
  records_.clear();
  pending_.clear();
  for (auto& r : records) {
    r->cancelled = true;
    r->task = Task<void>();
  }
  for (auto& r : pending) {
    r->cancelled = true;
    r->task = Task<void>();
  }
}

}  // namespace nk
