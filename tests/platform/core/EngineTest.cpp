#include "platform/core/Engine.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Task.h"
#include "tests/support/Stepping.h"

namespace nk {
namespace {

class Host final : public Component {};

TEST(Engine, TwoEnginesSideBySideShareNothing) {
  Engine a;
  auto b = std::make_unique<Engine>();
  EXPECT_NE(&Random::Of(a), &Random::Of(*b)) << "each engine makes its own services";
  EXPECT_EQ(&Random::Of(a), &Random::Of(a));

  const std::uint64_t bVersion = b->structureVersion();
  Host& host = a.scenes().active().CreateObject("host").AddComponent<Host>();
  EXPECT_GT(a.structureVersion(), 0u);
  EXPECT_EQ(b->structureVersion(), bVersion) << "a's objects do not move b's caches";

  // Work on a worker thread counts against the engine of the task that started it.
  std::atomic<bool> release{false};
  host.StartTask([](std::atomic<bool>* gate) -> Task<void> {
    co_await RunOnWorker([gate] {
      while (!gate->load()) std::this_thread::yield();
    });
  }(&release));
  EXPECT_FALSE(a.WaitForWorkers(0));
  EXPECT_TRUE(b->WaitForWorkers(0));
  release = true;
  EXPECT_TRUE(a.WaitForWorkers(10));

  int ticks = 0;
  host.StartTask([](int* n) -> Task<void> {
    for (;;) {
      co_await NextFrame();
      ++*n;
    }
  }(&ticks));
  b->Step(0.1);
  EXPECT_EQ(ticks, 0) << "stepping b runs none of a's tasks";
  // The later engine ends first; the earlier one goes on as before.
  b.reset();
  a.Step(0.1);
  EXPECT_EQ(ticks, 1);
  EXPECT_EQ(a.scenes().active().Find("host"), &host.gameObject());
}

}  // namespace
}  // namespace nk
