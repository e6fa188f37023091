#include "platform/core/WorkerPool.h"

#include <algorithm>
#include <exception>

#include "platform/core/Assert.h"
#include "platform/core/Log.h"

namespace nk {

WorkerPool::WorkerPool(unsigned maxThreads) : maxThreads_(maxThreads) {
  NK_ASSERT(maxThreads > 0, "a worker pool needs at least one thread");
}

WorkerPool::~WorkerPool() {
  std::size_t threads = 0;
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    threads = threads_.size();
  }
  wake_.release(static_cast<std::ptrdiff_t>(threads));
  for (std::thread& thread : threads_) thread.join();
}

unsigned WorkerPool::DefaultThreadCount() { return std::max(2u, std::thread::hardware_concurrency()); }

unsigned WorkerPool::threadCount() const {
  std::lock_guard lock(mutex_);
  return static_cast<unsigned>(threads_.size());
}

void WorkerPool::Push(std::unique_ptr<Job> job) {
  {
    std::lock_guard lock(mutex_);
    NK_ASSERT(!stopping_, "work submitted to a worker pool that is ending");
    queue_.push_back(std::move(job));
    // A new thread only when the queue outgrows the idle ones: bursts of short jobs reuse the
    // threads that are there.
    if (queue_.size() > threads_.size() - busy_ && threads_.size() < maxThreads_) threads_.emplace_back([this] { Work(); });
  }
  wake_.release();
}

void WorkerPool::Work() {
  for (;;) {
    wake_.acquire();
    std::unique_lock lock(mutex_);
    // A token with nothing queued is one of the end's: every job queued had its own.
    if (queue_.empty()) return;
    std::unique_ptr<Job> job = std::move(queue_.front());
    queue_.pop_front();
    ++busy_;
    lock.unlock();
    try {
      job->Run();
    } catch (const std::exception& e) {
      Log::Error("worker: work ended with an exception: {}", e.what());
    } catch (...) {
      Log::Error("worker: work ended with an exception");
    }
    job.reset();  // what the work captured goes on this thread too
    lock.lock();
    --busy_;
  }
}

}  // namespace nk
