/*
 * Steps an engine by hand and records the frame counts at which frame-counted timers run. The
 * Connection each timer returns is kept in a local while the engine steps, and disconnecting it
 * early drops the timer.
 */
#include "platform/core/TimerQueue.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Engine.h"

namespace nk {
namespace {

TEST(TimerQueue, AfterFramesRunsInTheFrameCountedWhateverTheFramesLast) {
  struct Case {
    int frames;
    int runsIn;  // frames after the one it was added in
  };
  // Zero and negative counts wait one frame, just as 1 does: added at frame 1 with -3, the timer
  // runs in frame 2.
  const Case cases[] = {{-3, 1}, {0, 1}, {1, 1}, {2, 2}, {10, 10}};
  for (const double dt : {1.0 / 60, 0.5, 0.0}) {
    for (const Case& c : cases) {
      Engine engine;
      engine.Step(dt);
      const std::int64_t added = engine.time().frameCount;
      std::vector<std::int64_t> ran;
      Connection timer = engine.timers().AfterFrames(c.frames, [&] { ran.push_back(engine.time().frameCount); });
      // Fifteen steps go past the longest wait of ten, so a second run would show as an extra
      // entry.
      for (int i = 0; i < 15; ++i) engine.Step(dt);
      EXPECT_EQ(ran, std::vector<std::int64_t>{added + c.runsIn}) << c.frames << " frames at dt " << dt;
      EXPECT_EQ(engine.timers().size(), 0u) << "a run timer leaves the queue";
    }
  }
}

TEST(TimerQueue, AfterFramesEndsWithItsConnectionAndChainsFromTheFrameItRan) {
  Engine engine;
  int dropped = 0;
  std::vector<std::int64_t> chain;
  Connection gone = engine.timers().AfterFrames(2, [&] { ++dropped; });
  Connection second;
  Connection first = engine.timers().AfterFrames(3, [&] {
    chain.push_back(engine.time().frameCount);
    // Added while frame 3 runs, so its three frames end in frame 6. The handle is stored outside
    // the callback to outlive it.
    second = engine.timers().AfterFrames(3, [&] { chain.push_back(engine.time().frameCount); });
  });
  engine.Step(1.0 / 60);
  gone.Disconnect();
  for (int i = 0; i < 10; ++i) engine.Step(1.0 / 60);
  EXPECT_EQ(dropped, 0);
  EXPECT_EQ(chain, (std::vector<std::int64_t>{3, 6}));
}

}  // namespace
}  // namespace nk
