/*
 * Checks that streams bound to an engine deliver values only as Step or SetPaused drives them, and
 * stop when their subscription ends. The tests step by a fixed 0.1 seconds and compare the values
 * collected by lambdas, so no real time passes. A subscription lives as long as its handle, or as
 * long as the object it is tied to.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/rx/Rx.h"

namespace nk {
namespace {

TEST(Rx, EveryUpdateWithOperatorsEndsWithTheSubscription) {
  Engine engine;
  std::vector<std::int64_t> seen;
  {
    Subscription s = Rx::EveryUpdate(engine)
                         .Where([](std::int64_t f) { return f % 2 == 0; })
                         .Select([](std::int64_t f) { return f * 10; })
                         .Subscribe([&](const std::int64_t& v) { seen.push_back(v); });
    for (int i = 0; i < 5; ++i) engine.Step(0.1);
  }
  // The handle has left its scope; if it still delivered, frames 6, 8 and 10 would add 60, 80 and
  // 100.
  for (int i = 0; i < 5; ++i) engine.Step(0.1);
  EXPECT_EQ(seen, (std::vector<std::int64_t>{20, 40}));
}

TEST(Rx, TakeStopsAfterCount) {
  Engine engine;
  int count = 0;
  Subscription s = Rx::Interval(engine, 0.1).Take(2).Subscribe([&](const std::int64_t&) { ++count; });
  for (int i = 0; i < 10; ++i) engine.Step(0.1);
  EXPECT_EQ(count, 2);
}

TEST(Rx, TimerFiresOnceAtItsTime) {
  Engine engine;
  std::vector<std::int64_t> frames;
  Subscription s = Rx::Timer(engine, 0.5).Subscribe([&](const std::int64_t&) { frames.push_back(engine.time().frameCount); });
  for (int i = 0; i < 10; ++i) engine.Step(0.1);
  EXPECT_EQ(frames, (std::vector<std::int64_t>{5}));
}

TEST(Rx, ValueChangesAndPause) {
  Engine engine;
  int value = 1;
  std::vector<int> seen;
  std::vector<bool> pauses;
  Subscription s = Rx::EveryValueChanged<int>(engine, [&] { return value; }).Subscribe([&](const int& v) {
    seen.push_back(v);
  });
  Subscription p = Rx::OnApplicationPause(engine).Subscribe([&](const bool& paused) { pauses.push_back(paused); });
  engine.Step(0.1);
  // The value is still 1 here, so this step must add nothing to the first report.
  engine.Step(0.1);
  value = 2;
  engine.Step(0.1);
  engine.SetPaused(true);
  // Repeating the same state must not notify again, hence one true in the expected list.
  engine.SetPaused(true);
  engine.SetPaused(false);
  EXPECT_EQ(seen, (std::vector<int>{1, 2}));
  EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
}

TEST(Rx, SubscriptionTiedToAnOwnerEndsWithIt) {
  Engine engine;
  GameObject& owner = engine.scenes().active().CreateObject("owner");
  int ticks = 0;
  Rx::AddTo(Rx::EveryUpdate(engine).Subscribe([&](const std::int64_t&) { ++ticks; }), owner);
  engine.Step(0.1);
  engine.Step(0.1);
  owner.Destroy();
  engine.Step(0.1);
  // Counted after a further step, so the test leaves open whether the step right after Destroy
  // still ticks.
  const int atDestroy = ticks;
  engine.Step(0.1);
  engine.Step(0.1);
  EXPECT_EQ(ticks, atDestroy);
  EXPECT_GE(ticks, 2);
}

}  // namespace
}  // namespace nk
