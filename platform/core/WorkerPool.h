// The worker threads of one engine: at most about the machine's core count, started as work
// comes (an engine that never hands work off starts none), running work in the order it was
// submitted. Work must not touch engine objects; what it captures is destroyed on the worker
// after it ran, so a pool can also take heavy frees off the main thread.
#pragma once

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <deque>
#include <memory>
#include <mutex>
#include <semaphore>
#include <thread>
#include <vector>

namespace nk {

class WorkerPool {
 public:
  explicit WorkerPool(unsigned maxThreads = DefaultThreadCount());
  // Runs what is still queued, then joins the threads.
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  // Queues work (any callable, move-only ones too) for the next free worker. An exception
  // escaping it is logged and ends only that work.
  template <class F>
  void Submit(F work) {
    Push(std::make_unique<JobOf<F>>(std::move(work)));
  }

  // Runs fn(i) for every i below count, on the calling thread and on free workers at once;
  // returns when all have run. The caller takes part, so a job of the pool may call it
  // without waiting on queued work. The first exception is thrown here once all have ended.
  template <class F>
  void ParallelFor(std::size_t count, F fn);

  // The machine's core count (at least 2, so that one long job never holds up the rest).
  static unsigned DefaultThreadCount();
  unsigned maxThreads() const { return maxThreads_; }
  // Threads started so far; they live until the pool ends.
  unsigned threadCount() const;

 private:
  struct Job {
    virtual ~Job() = default;
    virtual void Run() = 0;
  };
  template <class F>
  struct JobOf final : Job {
    explicit JobOf(F f) : f(std::move(f)) {}
    void Run() override { f(); }
    F f;
  };

  void Push(std::unique_ptr<Job> job);
  void Work();

  const unsigned maxThreads_;
  mutable std::mutex mutex_;
  // One token for each job queued and, at the end, one for each thread. A semaphore, not a
  // condition variable: glibc's signal can block the submitter until earlier woken waiters
  // have run, which under load stalls the main thread behind its own workers.
  std::counting_semaphore<> wake_{0};
  std::deque<std::unique_ptr<Job>> queue_;
  std::vector<std::thread> threads_;
  unsigned busy_ = 0;  // threads running a job
  bool stopping_ = false;
};

template <class F>
void WorkerPool::ParallelFor(std::size_t count, F fn) {
  if (count == 0) return;
  struct Shared {
    std::atomic<std::size_t> next{0};
    std::mutex mutex;
    std::condition_variable ended;
    std::size_t done = 0;
    std::exception_ptr error;
  };
  auto shared = std::make_shared<Shared>();
  // A helper that starts after every index was taken touches only shared, never fn.
  auto take = [shared, count, fn = &fn] {
    for (std::size_t i; (i = shared->next.fetch_add(1)) < count;) {
      std::exception_ptr error;
      try {
        (*fn)(i);
      } catch (...) {
        error = std::current_exception();
      }
      std::lock_guard lock(shared->mutex);
      if (error && !shared->error) shared->error = error;
      if (++shared->done == count) shared->ended.notify_all();
    }
  };
  const std::size_t helpers = std::min<std::size_t>(count - 1, maxThreads_);
  for (std::size_t h = 0; h < helpers; ++h) Submit(take);
  take();
  std::unique_lock lock(shared->mutex);
  shared->ended.wait(lock, [&] { return shared->done == count; });
  if (shared->error) std::rethrow_exception(shared->error);
}

}  // namespace nk
