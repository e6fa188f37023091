// One frame of the loop with 1,000 active components, 1,000 waiting tasks, 500 running
// tweens and four looping particle effects of about a hundred particles each: the
// per-frame cost of the engine itself. Beside it, 1,000 tasks that resume every frame, and
// the same work as a hand-written loop over 1,000 steppers, its reference; and a frame of
// 1,000 running tasks, 1,000 components and 500 tweens beside the same work written by hand
// (aim: within 3x of it).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/tween/Ease.h"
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

constexpr int kResumers = 1000;

// One task per count, each adding one to its count every frame.
void StartCounters(Waiter& owner, std::vector<std::int64_t>& counts) {
  for (std::int64_t& count : counts) {
    owner.StartTask([](std::int64_t* n) -> nk::Task<void> {
      for (;;) {
        co_await nk::NextFrame();
        ++*n;
      }
    }(&count));
  }
}

// A whole frame of an engine whose only work is 1,000 tasks going on after NextFrame.
void BM_TasksResumeEveryFrame(benchmark::State& state) {
  nk::Engine engine;
  auto& owner = engine.scenes().active().CreateObject("owner").AddComponent<Waiter>();
  std::vector<std::int64_t> counts(kResumers);
  StartCounters(owner, counts);
  engine.Step(1.0 / 60);
  for (auto _ : state) engine.Step(1.0 / 60);
  benchmark::DoNotOptimize(counts.data());
  state.counters["tasks"] = static_cast<double>(engine.tasks().size());
}
BENCHMARK(BM_TasksResumeEveryFrame)->Unit(benchmark::kMicrosecond);

// The reference: the same per-frame work written by hand, one virtual step per object.
class Stepper {
 public:
  virtual ~Stepper() = default;
  virtual void Step() = 0;
};

class Counter final : public Stepper {
 public:
  explicit Counter(std::int64_t* n) : n_(n) {}
  void Step() override { ++*n_; }

 private:
  std::int64_t* n_;
};

void BM_HandWrittenResumeEveryFrame(benchmark::State& state) {
  std::vector<std::int64_t> counts(kResumers);
  std::vector<std::unique_ptr<Stepper>> steppers;
  for (std::int64_t& count : counts) steppers.push_back(std::make_unique<Counter>(&count));
  for (auto _ : state)
    for (const auto& stepper : steppers) stepper->Step();
  benchmark::DoNotOptimize(counts.data());
}
BENCHMARK(BM_HandWrittenResumeEveryFrame)->Unit(benchmark::kMicrosecond);

// A frame of 1,000 tasks going on every frame, 1,000 components updating and 500 tweens
// moving their objects.
void BM_RunningFrame(benchmark::State& state) {
  nk::Engine engine;
  auto& scene = engine.scenes().active();
  for (int i = 0; i < 1000; ++i) scene.CreateObject("spinner").AddComponent<Spinner>();
  auto& owner = scene.CreateObject("owner").AddComponent<Waiter>();
  std::vector<std::int64_t> counts(kResumers);
  StartCounters(owner, counts);
  for (int i = 0; i < 500; ++i) nk::Tweens::MoveX(scene.CreateObject("mover"), 100, 1e9).SetEase(nk::Ease::InOutSine);
  engine.Step(1.0 / 60);
  for (auto _ : state) engine.Step(1.0 / 60);
  benchmark::DoNotOptimize(counts.data());
  state.counters["tasks"] = static_cast<double>(engine.tasks().size());
  state.counters["components"] = static_cast<double>(engine.loop().updateCount());
  state.counters["tweens"] = nk::TweenManager::Of(engine).PlayingCount();
}
BENCHMARK(BM_RunningFrame)->Unit(benchmark::kMicrosecond);

// The same work by hand: a virtual step per counter and per spinner, and per mover its
// eased position from the time gone by, written into its object's transform.
class Spin final : public Stepper {
 public:
  explicit Spin(const float* dt) : dt_(dt) {}
  void Step() override { angle_ += *dt_; }

 private:
  const float* dt_;
  float angle_ = 0;
};

class Move final : public Stepper {
 public:
  Move(nk::GameObject& object, const double* dt) : object_(object), dt_(dt), from_(object.transform().localPosition.x) {}
  void Step() override {
    elapsed_ += *dt_;
    const float t = static_cast<float>(elapsed_ / 1e9);
    object_.transform().localPosition.x = from_ + (100 - from_) * nk::Evaluate(nk::Ease::InOutSine, t);
  }

 private:
  nk::GameObject& object_;
  const double* dt_;
  float from_;
  double elapsed_ = 0;
};

void BM_HandWrittenRunningFrame(benchmark::State& state) {
  nk::Engine engine;
  auto& scene = engine.scenes().active();
  const float dt = 1.0f / 60;
  const double dtSeconds = 1.0 / 60;
  std::vector<std::int64_t> counts(kResumers);
  std::vector<std::unique_ptr<Stepper>> steppers;
  for (std::int64_t& count : counts) steppers.push_back(std::make_unique<Counter>(&count));
  for (int i = 0; i < 1000; ++i) steppers.push_back(std::make_unique<Spin>(&dt));
  for (int i = 0; i < 500; ++i) steppers.push_back(std::make_unique<Move>(scene.CreateObject("mover"), &dtSeconds));
  for (auto _ : state)
    for (const auto& stepper : steppers) stepper->Step();
  benchmark::DoNotOptimize(counts.data());
}
BENCHMARK(BM_HandWrittenRunningFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
