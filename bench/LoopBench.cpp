// One frame of the loop with 1,000 active components, 1,000 waiting tasks and 500 running
// tweens: the per-frame cost of the engine itself.
#include <benchmark/benchmark.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"

namespace {

class Spinner final : public nk::Component {
 public:
  float angle = 0;

 protected:
  void Update() override { angle += engine().time().deltaTime; }
};

class Waiter final : public nk::Component {};

void BM_LoopFrame(benchmark::State& state) {
  nk::Engine engine;
  auto& scene = engine.scenes().active();
  for (int i = 0; i < 1000; ++i) scene.CreateObject("spinner").AddComponent<Spinner>();
  auto& waiters = scene.CreateObject("waiters").AddComponent<Waiter>();
  bool never = false;
  for (int i = 0; i < 1000; ++i) {
    waiters.StartTask([](bool* flag, int kind) -> nk::Task<void> {
      for (;;) {
        if (kind % 2 == 0) {
          co_await nk::Until([flag] { return *flag; });
        } else {
          co_await nk::Seconds(1e9);
        }
      }
    }(&never, i));
  }
  std::vector<nk::GameObject*> movers;
  for (int i = 0; i < 500; ++i) {
    nk::GameObject& o = scene.CreateObject("mover");
    nk::Tweens::MoveX(o, 100, 1e9).SetEase(nk::Ease::InOutSine);
  }
  engine.Step(1.0 / 60);
  for (auto _ : state) engine.Step(1.0 / 60);
  state.counters["components"] = static_cast<double>(engine.loop().updateCount());
  state.counters["tasks"] = static_cast<double>(engine.tasks().size());
  state.counters["tweens"] = nk::Tweens::Manager(engine).PlayingCount();
}
BENCHMARK(BM_LoopFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
