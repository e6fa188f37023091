/*
 * Checks how coroutine tasks are tied to the engine's frames and to the component that starts
 * them. StartTask runs a body at once up to its first wait, and later Steps resume it when its
 * wait is over. Results and exceptions travel from an awaited task to its awaiter, while
 * deactivation or destruction of the owner ends the task. Work on other threads comes back through
 * the same frame loop, so those tests wait for workers or step until the result is in.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Task.h"
#include "tests/support/Stepping.h"

namespace nk {
namespace {

using testing::StepUntil;
using testing::StepUntilReal;

class Host : public Component {};

// A component whose member coroutine reads the component after its wait.
class Loader final : public Component {
 public:
  bool ready = false;
  int loads = 0;
  // The coroutine holds the component by plain pointer, both in the predicate and after the wait,
  // so it must not be resumed once the component is freed. Returning an address makes a null
  // result recognisable as empty.
  Task<int*> Load() {
    co_await Until([this] { return ready; });
    ++loads;
    co_return &loads;
  }
};

struct TaskFixture : ::testing::Test {
  Engine engine;
  // Members initialise in order of declaration, so the engine must come before the object and the
  // object before its host.
  GameObject& object = engine.scenes().active().CreateObject("host");
  Host& host = object.AddComponent<Host>();
  std::vector<std::string> trace;
};

TEST_F(TaskFixture, RunsAtOnceUpToItsFirstWaitThenFrameByFrame) {
  // Pointers are passed as parameters, not captured: the coroutine frame copies its parameters,
  // while the lambda object dies at the end of this statement and its captures with it.
  host.StartTask([](std::vector<std::string>* t, Engine* e) -> Task<void> {
    t->push_back("begin@" + std::to_string(e->time().frameCount));
    co_await NextFrame();
    t->push_back("next@" + std::to_string(e->time().frameCount));
    co_await Frames(3);
    t->push_back("three@" + std::to_string(e->time().frameCount));
  }(&trace, &engine));
  EXPECT_EQ(trace, (std::vector<std::string>{"begin@0"}));
  for (int i = 0; i < 5; ++i) engine.Step(0.1);
  // Frames(3) counts from the frame in which it is awaited, so 1 + 3 gives 4.
  EXPECT_EQ(trace, (std::vector<std::string>{"begin@0", "next@1", "three@4"}));
}

TEST_F(TaskFixture, SecondsFollowScaledTimeAndRealSecondsDoNot) {
  bool scaled = false, real = false;
  host.StartTask([](bool* done) -> Task<void> {
    co_await Seconds(1.0);
    *done = true;
  }(&scaled));
  host.StartTask([](bool* done) -> Task<void> {
    co_await RealSeconds(1.0);
    *done = true;
  }(&real));
  engine.SetTimeScale(0.5f);
  for (int i = 0; i < 9; ++i) engine.Step(0.1);
  EXPECT_FALSE(real);
  engine.Step(0.1);  // 1.0 s real, 0.5 s scaled: ten steps of 0.1 reach the deadline exactly
  EXPECT_TRUE(real) << "deadlines are met despite the drift of summed frame times";
  EXPECT_FALSE(scaled);
  // Twenty steps of 0.1 at half speed make 1.0 s of scaled time.
  for (int i = 0; i < 10; ++i) engine.Step(0.1);
  EXPECT_TRUE(scaled);
}

TEST_F(TaskFixture, PredicatesAndNestedTasksWithValues) {
  int gate = 0;
  int result = 0;
  auto child = [](int* g) -> Task<int> {
    co_await Until([g] { return *g >= 2; });
    co_return *g * 10;
  };
  host.StartTask([](int* g, int* out, decltype(child) make) -> Task<void> {
    *out = co_await make(g);
    *out = co_await [](int v) -> Task<int> { co_return v + 1; }(*out);  // finishes at once
  }(&gate, &result, child));
  engine.Step(0.1);
  gate = 1;
  engine.Step(0.1);
  EXPECT_EQ(result, 0);
  gate = 2;
  engine.Step(0.1);
  // One Step does it all: the gate opens, the child returns 2 * 10 = 20, and the second task adds
  // 1 without waiting.
  EXPECT_EQ(result, 21);
}

TEST_F(TaskFixture, EndsWithItsOwnerAndWithItsObjectsDeactivation) {
  int ticks = 0;
  auto counter = [](int* n) -> Task<void> {
    // The loop has no end of its own, so the count stops when the owner ends the task.
    for (;;) {
      co_await NextFrame();
      ++*n;
    }
  };
  TaskHandle handle = host.StartTask(counter(&ticks));
  engine.Step(0.1);
  engine.Step(0.1);
  EXPECT_EQ(ticks, 2);
  object.SetActive(false);
  EXPECT_TRUE(handle.done()) << "deactivating the object ends its components' tasks";
  // Reactivating the object does not bring an ended task back. It has to be started anew.
  object.SetActive(true);
  engine.Step(0.1);
  EXPECT_EQ(ticks, 2);

  handle = host.StartTask(counter(&ticks));
  host.SetEnabled(false);
  engine.Step(0.1);
  EXPECT_EQ(ticks, 3) << "disabling the component alone does not";
  object.Destroy();
  engine.Step(0.1);
  engine.Step(0.1);
  EXPECT_EQ(ticks, 4) << "the frame of the destruction still runs, then nothing";
  EXPECT_TRUE(handle.done());
}

// ASan would report the predicate reading the freed component.
TEST_F(TaskFixture, AMemberCoroutineEndsWithItsObjectAndItsAwaiterGoesOnWithAnEmptyResult) {
  GameObject& other = engine.scenes().active().CreateObject("loader");
  Loader& loader = other.AddComponent<Loader>();
  // Starts as a real address, so that a null afterwards must have come from the await.
  int* got = &loader.loads;
  bool after = false;
  TaskHandle waiting = host.StartTask([](Loader* l, int** out, bool* done) -> Task<void> {
    *out = co_await l->Load();
    *done = true;
  }(&loader, &got, &after));
  engine.Step(0.1);
  // ready is still false, so the loader is destroyed in the middle of its wait.
  other.Destroy();
  engine.Step(0.1);  // the loader is freed at the end of this frame
  EXPECT_FALSE(after);
  engine.Step(0.1);
  EXPECT_TRUE(after) << "the awaiting task goes on in the next task phase";
  EXPECT_EQ(got, nullptr);
  EXPECT_TRUE(waiting.done());

  // A live object's coroutine runs to its end as before.
  Loader& live = object.AddComponent<Loader>();
  host.StartTask([](Loader* l, int** out) -> Task<void> { *out = co_await l->Load(); }(&live, &got));
  // Set after the task began waiting, so the next Step finds the predicate true and finishes the
  // load.
  live.ready = true;
  engine.Step(0.1);
  EXPECT_EQ(got, &live.loads);
  EXPECT_EQ(live.loads, 1);
}

TEST_F(TaskFixture, AnExceptionEndsOnlyItsTask) {
  LogCapture log;
  int other = 0;
  TaskHandle failing = host.StartTask(
      []() -> Task<void> {
        // Waiting first moves the throw out of StartTask and into a later Step, where it must not
        // disturb the other task.
        co_await NextFrame();
        throw std::runtime_error("boom");
      }(),
      "the failing one");
  host.StartTask([](int* n) -> Task<void> {
    for (int i = 0; i < 3; ++i) {
      co_await NextFrame();
      ++*n;
    }
  }(&other));
  for (int i = 0; i < 4; ++i) engine.Step(0.1);
  EXPECT_TRUE(failing.done());
  EXPECT_EQ(other, 3);
  EXPECT_TRUE(log.Contains("the failing one")) << log.Text();
  EXPECT_TRUE(log.Contains("boom"));
}

TEST_F(TaskFixture, ChildExceptionReachesTheAwaitingParent) {
  std::string caught;
  host.StartTask([](std::string* out) -> Task<void> {
    // The child fails one frame later, and its exception is rethrown at the co_await, inside this
    // try.
    try {
      co_await []() -> Task<int> {
        co_await NextFrame();
        throw std::runtime_error("child failed");
        co_return 0;
      }();
    } catch (const std::exception& e) {
      *out = e.what();
    }
  }(&caught));
  engine.Step(0.1);
  EXPECT_EQ(caught, "child failed");
}

TEST_F(TaskFixture, StopAndAwaitAnotherTask) {
  bool after = false;
  TaskHandle waiting = host.StartTask([]() -> Task<void> {
    for (;;) co_await NextFrame();
  }());
  host.StartTask([](TaskHandle h, bool* done) -> Task<void> {
    co_await h.Wait();
    *done = true;
  }(waiting, &after));
  engine.Step(0.1);
  EXPECT_FALSE(after);
  // Stopping counts as an end for whoever waits on the handle, although the loop never returned.
  waiting.Stop();
  engine.Step(0.1);
  engine.Step(0.1);
  EXPECT_TRUE(after);
}

TEST_F(TaskFixture, WorkerResultResumesOnTheMainThread) {
  const auto mainThread = std::this_thread::get_id();
  std::thread::id resumedOn;
  int value = 0;
  host.StartTask([](int* out, std::thread::id* where) -> Task<void> {
    *out = co_await RunOnWorker([] { return 6 * 7; });
    *where = std::this_thread::get_id();
  }(&value, &resumedOn));
  // Testing value alone is enough: the task stores the thread id right after it without another
  // wait, so both are set once this holds.
  ASSERT_TRUE(StepUntilReal(engine, [&] { return value != 0; }));
  EXPECT_EQ(value, 42);
  EXPECT_EQ(resumedOn, mainThread);
}

// However quick the work, the awaiting task never goes on inside the call that started it.
TEST_F(TaskFixture, WorkerResultComesInALaterFrameEvenForInstantWork) {
  // Many starts give an instant job the chance to finish before StartTask returns, the moment at
  // which an early resume would show.
  for (int i = 0; i < 200; ++i) {
    bool resumed = false;
    host.StartTask([](bool* out) -> Task<void> {
      co_await RunOnWorker([] {});
      *out = true;
    }(&resumed));
    ASSERT_FALSE(resumed) << "start " << i;
    ASSERT_TRUE(engine.WaitForWorkers(5));
    engine.Step(0.1);
    ASSERT_TRUE(resumed) << "start " << i;
  }
}

TEST_F(TaskFixture, CompletionSetByACallback) {
  // The task receives a copy, yet setting this one wakes it, so copies share one state.
  Completion<std::string> reply;
  std::string got;
  host.StartTask([](Completion<std::string> r, std::string* out) -> Task<void> {
    *out = co_await r;
  }(reply, &got));
  engine.Step(0.1);
  reply.Set("ok");
  ASSERT_TRUE(StepUntil(engine, [&] { return !got.empty(); }, 5));
  EXPECT_EQ(got, "ok");
}

// A compiler that destroys such temporaries twice corrupts reference counts.
TEST_F(TaskFixture, CapturingTemporariesInAwaitsAreDestroyedOnce) {
  auto shared = std::make_shared<int>(4);
  int got = 0;
  host.StartTask([](std::shared_ptr<int> p, int* out) -> Task<void> {
    co_await Until([p] { return *p == 4; });
    *out = co_await [](std::function<int()> f) -> Task<int> {
      co_await NextFrame();
      co_return f();
    }([p] { return *p + 1; });
  }(shared, &got));
  ASSERT_TRUE(StepUntil(engine, [&] { return got != 0; }, 10));
  EXPECT_EQ(got, 5);
  engine.Step(0.1);
  // Back to the local's own reference. A leaked copy would leave the count higher, and one
  // destroyed twice would leave it lower.
  EXPECT_EQ(shared.use_count(), 1);
}

TEST_F(TaskFixture, InactiveOwnerRefusesToStart) {
  LogCapture log;
  object.SetActive(false);
  bool ran = false;
  // A started task would have run this line inside the call, so ran staying false shows a refusal
  // and not a delay.
  TaskHandle h = host.StartTask([](bool* r) -> Task<void> {
    *r = true;
    co_return;
  }(&ran));
  EXPECT_FALSE(ran);
  EXPECT_TRUE(h.done());
  EXPECT_TRUE(log.Contains("inactive"));
}

}  // namespace
}  // namespace nk

namespace nk {
namespace {

// A worker that reaches an object of the engine must not outlive it.
TEST(Engine, ShutdownWaitsForWorkerThreads) {
  auto alive = std::make_shared<std::atomic<bool>>(true);
  // Declared outside the block because the worker writes to it while the engine is being
  // destroyed.
  std::atomic<bool> finished{false};
  {
    Engine engine;
    auto& host = engine.scenes().active().CreateObject("host").AddComponent<Host>();
    host.StartTask([](std::atomic<bool>* done) -> Task<void> {
      co_await RunOnWorker([done] {
        // Long enough for the block to end while the worker is still busy. No Step runs, so only
        // the destructor can have waited.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        done->store(true);
      });
    }(&finished));
  }
  EXPECT_TRUE(finished) << "the engine's destruction waited for its worker";
}

}  // namespace
}  // namespace nk
