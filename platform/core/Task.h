// Resumable per-frame work: a lazy, move-only C++20 coroutine. A task runs when it is
// started by the scheduler (Component::StartTask, TaskScheduler::Start) or awaited by a
// running task; awaiting another task runs it at once, inside the awaiting one. Waits
// (NextFrame, Frames, Seconds, Until, ...) suspend the whole chain until the loop's task
// phase finds them satisfied, at the earliest in the next frame.
// Build with clang: g++ 12 destroys capturing-lambda temporaries of co_await expressions
// twice (the build refuses it).
#pragma once

#include <atomic>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <utility>

#include "platform/core/Assert.h"

namespace nk {

struct TaskRecord;

// What a suspended task waits for; checked once per frame in the task phase.
struct Wait {
  enum class Kind { Frames, Seconds, RealSeconds, Until, Flag };
  Kind kind = Kind::Frames;
  std::int64_t frames = 1;
  double seconds = 0;
  std::function<bool()> predicate;
  std::shared_ptr<const std::atomic<bool>> flag;
};

namespace detail {

// Registers a wait on the chain's root record; defined in TaskScheduler.cpp.
void Suspend(TaskRecord* record, std::coroutine_handle<> resume, Wait wait);

struct PromiseBase {
  TaskRecord* record = nullptr;
  std::coroutine_handle<> continuation;
  std::exception_ptr exception;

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

template <class T>
struct Promise : PromiseBase {
  std::optional<T> value;
  template <class U>
  void return_value(U&& v) {
    value.emplace(std::forward<U>(v));
  }
  T Take() {
    if (exception) std::rethrow_exception(exception);
    return std::move(*value);
  }
};

template <>
struct Promise<void> : PromiseBase {
  void return_void() noexcept {}
  void Take() {
    if (exception) std::rethrow_exception(exception);
  }
};

}  // namespace detail

template <class T = void>
class [[nodiscard]] Task {
 public:
  struct promise_type : detail::Promise<T> {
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
      child.promise().record = parent.promise().record;
      child.promise().continuation = parent;
      return child;
    }
    T await_resume() {
      NK_ASSERT(child, "awaited an empty Task");
      return child.promise().Take();
    }
  };

  Handle handle_;
};

// The awaitable form of a Wait.
struct WaitAwaiter {
  Wait wait;
  bool await_ready() const noexcept { return false; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) {
    NK_ASSERT(h.promise().record, "a wait inside a task that was neither started nor awaited by a started task");
    detail::Suspend(h.promise().record, h, std::move(wait));
  }
  void await_resume() const noexcept {}
};

// Resumes in the next frame.
inline WaitAwaiter NextFrame() { return {Wait{Wait::Kind::Frames, 1, 0, {}, {}}}; }
// Resumes after n frames (at least one).
inline WaitAwaiter Frames(std::int64_t n) { return {Wait{Wait::Kind::Frames, n < 1 ? 1 : n, 0, {}, {}}}; }
// Resumes at the first frame whose scaled time is at least now + seconds.
inline WaitAwaiter Seconds(double seconds) { return {Wait{Wait::Kind::Seconds, 0, seconds, {}, {}}}; }
// The same in unscaled (real) time.
inline WaitAwaiter RealSeconds(double seconds) { return {Wait{Wait::Kind::RealSeconds, 0, seconds, {}, {}}}; }
// Resumes at the first frame in which the predicate holds.
inline WaitAwaiter Until(std::function<bool()> predicate) {
  return {Wait{Wait::Kind::Until, 0, 0, std::move(predicate), {}}};
}
// Resumes at the first frame in which the predicate no longer holds.
inline WaitAwaiter While(std::function<bool()> predicate) {
  return Until([p = std::move(predicate)] { return !p(); });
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
      detail::Suspend(h.promise().record, h,
                      Wait{Wait::Kind::Flag, 0, 0, {}, std::shared_ptr<const std::atomic<bool>>(state, &state->ready)});
    }
    T await_resume() {
      if (state->exception) std::rethrow_exception(state->exception);
      if constexpr (!std::is_void_v<T>) return std::move(*state->value);
    }
  };
  // Awaits the value; if it is already there, goes on at once.
  Awaiter operator co_await() const { return Awaiter{state_}; }

 private:
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

// Runs work on a worker thread; the awaiting task resumes on the main thread with its
// result (or its exception) in the first task phase after the work ends. The work must not
// touch engine objects.
// Counts the work of one engine that runs on worker threads; defined in Engine.cpp.
std::shared_ptr<std::atomic<int>> CurrentWorkerCounter();

template <class F>
Task<std::invoke_result_t<F>> RunOnWorker(F work) {
  using R = std::invoke_result_t<F>;
  Completion<R> done;
  auto counter = CurrentWorkerCounter();
  if (counter) counter->fetch_add(1);
  std::thread([done, counter, work = std::move(work)]() mutable {
    struct Release {
      std::shared_ptr<std::atomic<int>> counter;
      ~Release() {
        if (counter) counter->fetch_sub(1);
      }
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
  }).detach();
  co_return co_await done;
}

}  // namespace nk
