// One frame of the loop with 1,000 active components, 1,000 waiting tasks, 500 running
// tweens and four looping particle effects of about a hundred particles each: the
// per-frame cost of the engine itself.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/ParticleSystem.h"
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
  std::vector<nk::ParticleSystem*> effects;
  for (int i = 0; i < 4; ++i) {
    auto& effect = scene.CreateObject("effect").AddComponent<nk::ParticleSystem>();
    effect.loop = true;
    effect.rateOverTime = 100;
    effect.maxParticles = 200;
    effect.startLifetime = {0.8f, 1.2f};
    effect.startSpeed = {50, 150};
    effect.gravity = {0, 120};
    effect.drag = 1;
    effect.sizeOverLifetime = {{0, 0.5f}, {1, 1.5f}};
    effect.colorOverLifetime = {{0, nk::Color::White()}, {1, nk::Color::Clear()}};
    effect.Play();
    effects.push_back(&effect);
  }
  // A second of frames first, so the effects hold as many particles as they will.
  for (int i = 0; i < 60; ++i) engine.Step(1.0 / 60);
  for (auto _ : state) engine.Step(1.0 / 60);
  std::size_t particles = 0;
  for (const nk::ParticleSystem* effect : effects) particles += effect->particles().size();
  state.counters["particles"] = static_cast<double>(particles);
  state.counters["components"] = static_cast<double>(engine.loop().updateCount());
  state.counters["tasks"] = static_cast<double>(engine.tasks().size());
  state.counters["tweens"] = nk::TweenManager::Of(engine).PlayingCount();
}
BENCHMARK(BM_LoopFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
