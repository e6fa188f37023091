// Resumable per-frame work: a lazy, move-only C++20 coroutine. A task runs when it is
// started by the scheduler (Component::StartTask, TaskScheduler::Start) or awaited by a
// running task; awaiting another task runs it at once, inside the awaiting one. Waits
// (NextFrame, Frames, Seconds, Until, ...) suspend the whole chain until the loop's task
// phase finds them satisfied, at the earliest in the next frame; they allocate nothing.
//
// A coroutine whose first parameter is an engine object (the object of a member coroutine,
// or a free coroutine's first reference argument) is tied to that object: once the object
// is dead it never resumes again, and the coroutine awaiting it goes on in the next task
// phase with an empty result (nothing for Task<void>, a value-initialised T, or an
// ObjectDestroyedError where T has no empty value). So no coroutine reads a dead `this`.
//
// Build with clang: g++ 12 destroys capturing-lambda temporaries of co_await expressions
// twice (the build refuses it).
#pragma once

#include <atomic>
#include <concepts>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <thread>
#include <type_traits>
#include <utility>
#include <variant>

#include "platform/core/Assert.h"
#include "platform/core/Ref.h"
#include "platform/core/Time.h"
#include "platform/core/WorkerPool.h"

namespace nk {

struct TaskRecord;
enum class TaskState { Waiting, Finished, Stopped };

// What a suspended task waits for; checked once per frame in the task phase. As awaited,
// frames and seconds count from now; the scheduler turns them into a frame and a deadline.
struct FramesWait {
  std::int64_t frames;
};
struct SecondsWait {
  double seconds;
  TimeKind kind;
};
// A predicate living in the awaiting coroutine's frame, called through a plain function.
struct PredicateWait {
  bool (*holds)(void* predicate);
  void* predicate;
};
// A flag set by another thread (or a callback), owned by the awaiting coroutine's frame.
struct FlagWait {
  const std::atomic<bool>* flag;
};
using Wait = std::variant<FramesWait, SecondsWait, PredicateWait, FlagWait>;

// The empty result of a coroutine whose object died, where its type has no empty value.
class ObjectDestroyedError : public std::runtime_error {
 public:
  ObjectDestroyedError() : std::runtime_error("the object of an awaited coroutine was destroyed") {}
};

namespace detail {

struct PromiseBase;

// What the waits of a task write of its record, and what the task phase reads of it every
// frame, in one cache line at the record's start (TaskRecord derives from it).
struct alignas(64) WaitSlot {
  TaskState state = TaskState::Waiting;
  bool tied = false;          // some coroutine of the suspended chain is tied to an object
  std::int64_t waitFrom = 0;  // frame in which the wait began
  Wait wait = FramesWait{1};
  std::coroutine_handle<> resume;  // innermost suspended coroutine of the chain; null once it ended
  PromiseBase* frame = nullptr;    // its promise
  const Time* time = nullptr;      // the engine's frame time
};

// Registers a wait of the frame on its chain's record; defined in TaskScheduler.cpp.
void Suspend(PromiseBase& frame, std::coroutine_handle<> resume, const Wait& wait);
// The worker pool and counter of the record's engine; defined in TaskScheduler.cpp.
struct Workers {
  WorkerPool* pool = nullptr;
  std::shared_ptr<std::atomic<int>> counter;
};
Workers WorkersOf(const WaitSlot& record);

struct PromiseBase {
  WaitSlot* record = nullptr;
  // The awaiting coroutine, null for a chain's root.
  PromiseBase* parent = nullptr;
  std::coroutine_handle<> continuation;
  std::exception_ptr exception;
  std::weak_ptr<void> ownerLife;
  bool hasOwner = false;
  // Set when the frame's object died: its awaiter goes on with the empty result.
  bool abandoned = false;

  PromiseBase() = default;
  // The first parameter of the coroutine: an engine object ties the frame to its life.
  template <class Self, class... Args>
    requires std::derived_from<std::remove_cvref_t<Self>, LifeTracked>
  explicit PromiseBase(Self& self, Args&... /*rest*/) : ownerLife(self.LifeToken()), hasOwner(true) {}
  template <class First, class... Args>
    requires(!std::derived_from<std::remove_cvref_t<First>, LifeTracked>)
  explicit PromiseBase(First& /*first*/, Args&... /*rest*/) {}

  bool ownerDead() const { return hasOwner && ownerLife.expired(); }

  std::suspend_always initial_suspend() noexcept { return {}; }
  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> h) noexcept {
      if (auto next = h.promise().continuation) return next;
      return std::noop_coroutine();
    }
    void await_resume() noexcept {}
  };
  FinalAwaiter final_suspend() noexcept { return {}; }
  void unhandled_exception() noexcept { exception = std::current_exception(); }
};

inline bool AnyTied(const PromiseBase* frame) {
  for (; frame; frame = frame->parent)
    if (frame->hasOwner) return true;
  return false;
}

// The common wait, on frames, written straight into the record (no call, no visit).
inline void SuspendForFrames(PromiseBase& frame, std::coroutine_handle<> resume, std::int64_t frames) {
  WaitSlot& slot = *frame.record;
  const std::int64_t now = slot.time->frameCount;
  slot.wait = FramesWait{frames + now};
  slot.resume = resume;
  slot.frame = &frame;
  slot.tied = AnyTied(&frame);  // read while the chain is at hand, not every frame
  slot.waitFrom = now;
}

template <class T>
struct Promise : PromiseBase {
  using PromiseBase::PromiseBase;
  std::optional<T> value;
  template <class U>
  void return_value(U&& v) {
    value.emplace(std::forward<U>(v));
  }
  T Take() {
    if (abandoned) {
      if constexpr (std::is_default_constructible_v<T>) {
        return T{};
      } else {
        throw ObjectDestroyedError();
      }
    }
    if (exception) std::rethrow_exception(exception);
    return std::move(*value);
  }
};

template <>
struct Promise<void> : PromiseBase {
  using PromiseBase::PromiseBase;
  void return_void() noexcept {}
  void Take() {
    if (abandoned) return;
    if (exception) std::rethrow_exception(exception);
  }
};

}  // namespace detail

template <class T = void>
class [[nodiscard]] Task {
 public:
  struct promise_type : detail::Promise<T> {
    using detail::Promise<T>::Promise;
    Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Task() = default;
  Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  Task& operator=(Task&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, nullptr);
    }
    return *this;
  }
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;
  ~Task() { Reset(); }

  bool valid() const { return static_cast<bool>(handle_); }
  bool done() const { return !handle_ || handle_.done(); }
  Handle handle() const { return handle_; }

  auto operator co_await() && noexcept { return Awaiter{handle_}; }
  auto operator co_await() & noexcept { return Awaiter{handle_}; }

 private:
  explicit Task(Handle h) : handle_(h) {}
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = nullptr;
  }

  struct Awaiter {
    Handle child;
    bool await_ready() const noexcept { return !child || child.done(); }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parent) noexcept {
      detail::PromiseBase& frame = child.promise();
      frame.record = parent.promise().record;
      frame.parent = &parent.promise();
      frame.continuation = parent;
      return child;
    }
    T await_resume() {
      NK_ASSERT(child, "awaited an empty Task");
      return child.promise().Take();
    }
  };

  Handle handle_;
};

// The awaitable form of a wait on time.
struct WaitAwaiter {
  Wait wait;
  bool await_ready() const noexcept { return false; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) {
    NK_ASSERT(h.promise().record, "a wait inside a task that was neither started nor awaited by a started task");
    detail::Suspend(h.promise(), h, wait);
  }
  void await_resume() const noexcept {}
};

// The awaitable form of a predicate; the predicate is kept in the awaiter, which lives in
// the suspended coroutine's frame.
template <class F>
struct UntilAwaiter {
  F predicate;
  bool await_ready() const noexcept { return false; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) {
    NK_ASSERT(h.promise().record, "a wait inside a task that was neither started nor awaited by a started task");
    detail::Suspend(h.promise(), h, PredicateWait{&Holds, &predicate});
  }
  void await_resume() const noexcept {}

 private:
  static bool Holds(void* predicate) { return static_cast<bool>((*static_cast<F*>(predicate))()); }
};

// The awaitable form of a wait on frames.
struct FramesAwaiter {
  std::int64_t frames;
  bool await_ready() const noexcept { return false; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) {
    NK_ASSERT(h.promise().record, "a wait inside a task that was neither started nor awaited by a started task");
    detail::SuspendForFrames(h.promise(), h, frames);
  }
  void await_resume() const noexcept {}
};

// Resumes in the next frame.
inline FramesAwaiter NextFrame() { return {1}; }
// Resumes after n frames (at least one).
inline FramesAwaiter Frames(std::int64_t n) { return {n < 1 ? 1 : n}; }
// Resumes at the first frame whose scaled time is at least now + seconds.
inline WaitAwaiter Seconds(double seconds) { return {SecondsWait{seconds, TimeKind::Scaled}}; }
// The same in unscaled (real) time.
inline WaitAwaiter RealSeconds(double seconds) { return {SecondsWait{seconds, TimeKind::Real}}; }
// Resumes at the first frame in which the predicate holds.
template <class F>
UntilAwaiter<F> Until(F predicate) {
  return {std::move(predicate)};
}
// Resumes at the first frame in which the predicate no longer holds.
template <class F>
auto While(F predicate) {
  return Until([p = std::move(predicate)]() mutable { return !p(); });
}

// A value produced later, by a callback on the main thread or by another thread, that a
// task can await. Copies share one state.
template <class T = void>
class Completion {
  struct State {
    std::atomic<bool> ready{false};
    std::optional<std::conditional_t<std::is_void_v<T>, bool, T>> value;
    std::exception_ptr exception;
  };

 public:
  template <class U = T>
    requires(!std::is_void_v<U>)
  void Set(U value) {
    if (state_->ready.load()) return;
    state_->value.emplace(std::move(value));
    state_->ready.store(true, std::memory_order_release);
  }
  void Set()
    requires std::is_void_v<T>
  {
    if (state_->ready.load()) return;
    state_->value.emplace(true);
    state_->ready.store(true, std::memory_order_release);
  }
  void SetException(std::exception_ptr e) {
    if (state_->ready.load()) return;
    state_->exception = std::move(e);
    state_->ready.store(true, std::memory_order_release);
  }
  bool ready() const { return state_->ready.load(std::memory_order_acquire); }

  struct Awaiter {
    std::shared_ptr<State> state;
    bool await_ready() const noexcept { return state->ready.load(std::memory_order_acquire); }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
      NK_ASSERT(h.promise().record, "a Completion awaited outside a started task");
      detail::Suspend(h.promise(), h, FlagWait{&state->ready});
    }
    T await_resume() {
      if (state->exception) std::rethrow_exception(state->exception);
      if constexpr (!std::is_void_v<T>) return std::move(*state->value);
    }
  };
  // Awaits the value; if it is already there, goes on at once.
  Awaiter operator co_await() const { return Awaiter{state_}; }

  // Awaits the value, going on in a later frame even if it is already there.
  struct LaterAwaiter : Awaiter {
    bool await_ready() const noexcept { return false; }
  };
  LaterAwaiter Later() const { return LaterAwaiter{{state_}}; }

 private:
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

namespace detail {

// Reads the worker pool and counter of the awaiting task's engine without suspending.
struct WorkersAwaiter {
  Workers workers;
  bool await_ready() const noexcept { return false; }
  template <class P>
  bool await_suspend(std::coroutine_handle<P> h) {
    NK_ASSERT(h.promise().record, "RunOnWorker outside a started task");
    workers = WorkersOf(*h.promise().record);
    return false;
  }
  Workers await_resume() { return std::move(workers); }
};

}  // namespace detail

// Runs work on one of the engine's worker threads; the awaiting task resumes on the main thread with its
// result (or its exception) in the first task phase after the work ends. The work must not
// touch engine objects. It counts as running work of the awaiting task's engine (see
// Engine::WaitForWorkers) until its result is set.
template <class F>
Task<std::invoke_result_t<F>> RunOnWorker(F work) {
  using R = std::invoke_result_t<F>;
  Completion<R> done;
  detail::Workers workers = co_await detail::WorkersAwaiter{};
  workers.counter->fetch_add(1);
  workers.pool->Submit([done, counter = workers.counter, work = std::move(work)]() mutable {
    struct Release {
      std::shared_ptr<std::atomic<int>> counter;
      ~Release() { counter->fetch_sub(1); }
    };
    Release release{counter};  // after the result is set, so a waiting frame sees it
    try {
      if constexpr (std::is_void_v<R>) {
        work();
        done.Set();
      } else {
        done.Set(work());
      }
    } catch (...) {
      done.SetException(std::current_exception());
    }
  });
  // Work quicker than the main thread must not let the task go on inside its starter's call.
  co_return co_await done.Later();
}

}  // namespace nk
