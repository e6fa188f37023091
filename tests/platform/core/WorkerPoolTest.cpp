#include "platform/core/WorkerPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/core/Log.h"

namespace nk {
namespace {

// Spins (with a watchdog) until done holds.
template <class P>
bool WaitFor(P done, double seconds = 10) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::yield();
  }
  return true;
}

TEST(WorkerPool, StartsThreadsOnlyAsWorkComesAndNeverMoreThanItsMaximum) {
  WorkerPool pool(3);
  EXPECT_EQ(pool.threadCount(), 0u) << "a pool nobody uses costs no thread";

  // Ten jobs that all wait on one gate: three run at once, the rest queue behind them.
  std::atomic<bool> gate{false};
  std::atomic<int> running{0}, peak{0}, done{0};
  std::mutex idsMutex;
  std::set<std::thread::id> ids;
  for (int i = 0; i < 10; ++i)
    pool.Submit([&] {
      const int now = ++running;
      for (int seen = peak.load(); seen < now && !peak.compare_exchange_weak(seen, now);) {
      }
      {
        std::lock_guard lock(idsMutex);
        ids.insert(std::this_thread::get_id());
      }
      while (!gate.load()) std::this_thread::yield();
      --running;
      ++done;
    });
  ASSERT_TRUE(WaitFor([&] { return running.load() == 3; }));
  EXPECT_EQ(pool.threadCount(), 3u);
  gate = true;
  ASSERT_TRUE(WaitFor([&] { return done.load() == 10; }));
  EXPECT_EQ(peak.load(), 3);
  EXPECT_EQ(ids.size(), 3u) << "the queued jobs ran on the same three threads";

  // Short jobs one after the other reuse an idle thread rather than starting more.
  for (int i = 0; i < 20; ++i) {
    std::atomic<bool> ran{false};
    pool.Submit([&ran] { ran = true; });
    ASSERT_TRUE(WaitFor([&] { return ran.load(); }));
  }
  EXPECT_EQ(pool.threadCount(), 3u);
}

TEST(WorkerPool, EndingRunsWhatIsQueuedAndFreesWhatItCapturedOnAWorker) {
  std::atomic<int> ran{0};
  std::atomic<bool> gate{false};
  auto captured = std::make_shared<int>(7);
  std::weak_ptr<int> watch = captured;
  std::thread::id freedOn;
  struct NoteFree {
    std::thread::id* where;
    ~NoteFree() { *where = std::this_thread::get_id(); }
  };
  {
    WorkerPool pool(1);
    pool.Submit([&] {
      while (!gate.load()) std::this_thread::yield();
      ++ran;
    });
    // Move-only work, queued behind the first.
    pool.Submit([&ran, owned = std::move(captured), note = std::make_unique<NoteFree>(NoteFree{&freedOn})] { ran += *owned; });
    gate = true;
  }
  EXPECT_EQ(ran.load(), 8) << "both jobs ran before the pool ended";
  EXPECT_TRUE(watch.expired());
  EXPECT_NE(freedOn, std::this_thread::get_id()) << "what the work held was freed on the worker";
}

// Submitters on several threads at once, with workers taking jobs as they come, and the end
// of the pool while some are still queued: every job runs once, and no thread is left waiting.
TEST(WorkerPool, JobsSubmittedFromManyThreadsAtOnceEachRunOnceAndTheEndRunsTheRest) {
  constexpr int kSubmitters = 4, kJobs = 500;
  std::atomic<int> ran{0};
  {
    WorkerPool pool(3);
    std::vector<std::thread> submitters;
    for (int t = 0; t < kSubmitters; ++t)
      submitters.emplace_back([&] {
        for (int i = 0; i < kJobs; ++i) pool.Submit([&ran] { ++ran; });
      });
    for (std::thread& submitter : submitters) submitter.join();
    EXPECT_LE(pool.threadCount(), 3u);
  }
  EXPECT_EQ(ran.load(), kSubmitters * kJobs);
}

TEST(WorkerPool, AThrowingJobIsLoggedAndTheWorkerGoesOn) {
  LogCapture log;
  WorkerPool pool(1);
  std::atomic<bool> after{false};
  pool.Submit([] { throw std::runtime_error("bad picture"); });
  pool.Submit([&] { after = true; });
  ASSERT_TRUE(WaitFor([&] { return after.load(); }));
  EXPECT_TRUE(log.Contains("bad picture"));
  EXPECT_EQ(pool.threadCount(), 1u);
}

}  // namespace
}  // namespace nk

namespace nk {
namespace {

TEST(WorkerPool, ParallelForRunsEveryIndexOnceAndThrowsTheFirstErrorAfterAll) {
  WorkerPool pool(4);
  for (std::size_t count : {0u, 1u, 3u, 100u}) {
    std::vector<std::atomic<int>> runs(count);
    pool.ParallelFor(count, [&](std::size_t i) { ++runs[i]; });
    for (std::size_t i = 0; i < count; ++i) EXPECT_EQ(runs[i].load(), 1) << "index " << i << " of " << count;
  }
  std::atomic<int> ran{0};
  EXPECT_THROW(pool.ParallelFor(8,
                                [&](std::size_t i) {
                                  ++ran;
                                  if (i == 3) throw std::runtime_error("broken atlas");
                                }),
               std::runtime_error);
  EXPECT_EQ(ran.load(), 8) << "an error ends no other index";
}

// Every worker busy in a ParallelFor of its own: each caller does its share itself, so
// none waits on work queued behind the others.
TEST(WorkerPool, ParallelForFromEveryWorkerAtOnceDoesNotDeadlock) {
  WorkerPool pool(2);
  std::atomic<int> total{0}, finished{0};
  for (int job = 0; job < 2; ++job)
    pool.Submit([&] {
      pool.ParallelFor(50, [&](std::size_t) { ++total; });
      ++finished;
    });
  ASSERT_TRUE(WaitFor([&] { return finished.load() == 2; }));
  EXPECT_EQ(total.load(), 100);
}

}  // namespace
}  // namespace nk
