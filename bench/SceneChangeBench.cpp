// The real app stepped through its scene changes, frame by frame on a stepped clock: the
// longest frame of each change (aim: under 16.7 ms, one frame at 60 Hz), and the start-up
// from nothing to the title shown. A frame is one step of the engine's loop; with
// "+Draw" it is also drawn offscreen by the software renderer (what screenshots use; the
// window's GPU renderer is cheaper). Between frames the bench waits for worker threads
// outside the timed part, as a frame's 16.7 ms would let them run on other cores; the
// start-up counts that wait.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "app/App.h"
#include "bench/AccountApp.h"
#include "platform/core/Log.h"
#include "platform/render/OffscreenRenderer.h"
#include "ui/scene/SceneTransition.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kFrame = 1.0 / 60;
// A change that is not over after this many frames is a failure, not a figure.
constexpr int kMaxFrames = 600;

std::filesystem::path BenchFolder() {
  return std::filesystem::temp_directory_path() / ("nk-scene-bench-" + std::to_string(getpid()));
}

nk::AppSettings Settings() {
  nk::AppSettings settings;
  settings.dataFolder = BenchFolder().string();
  return settings;
}

enum class Account { None, Registered };

struct RunningApp {
  // Registered: through the local server as a new user with the tutorial done, so that
  // the home has its account, its companion and its talk, as a user's has.
  explicit RunningApp(Account account = Account::None) {
    if (account == Account::Registered) {
      registered = std::make_unique<nk::bench::AccountApp>("scene-bench");
      return;
    }
    nk::Log::SetMinimumLevel(nk::LogLevel::Error);
    bare = std::make_unique<nk::App>(Settings(), std::make_shared<nk::ManualClock>());
    bare->Start();
  }
  ~RunningApp() {
    std::error_code ec;
    std::filesystem::remove_all(BenchFolder(), ec);
  }
  nk::Engine& engine() { return registered ? registered->engine() : bare->engine(); }
  nk::SceneTransition& transition() { return *nk::SceneTransition::InScene(engine()); }
  // Before the first scene is live there is no transition yet: that counts as changing.
  bool changing() {
    nk::SceneTransition* transition = nk::SceneTransition::InScene(engine());
    return !transition || transition->changing();
  }

  // One frame, drawn when a renderer is given; its time on the main thread.
  double Frame(nk::OffscreenRenderer* renderer) {
    const auto start = Clock::now();
    engine().Step(kFrame);
    if (renderer) renderer->Render(engine());
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    engine().WaitForWorkers(5);
    return seconds;
  }
  // Frames until no scene change runs; the longest of them, or -1 when it does not end.
  double Settle(nk::OffscreenRenderer* renderer) {
    double longest = 0;
    for (int i = 0; i < kMaxFrames; ++i) {
      longest = std::max(longest, Frame(renderer));
      if (!changing()) return longest;
    }
    return -1;
  }
  // Changes to scene and steps until it is shown and a second more; the longest frame.
  double ChangeTo(const std::string& scene, nk::OffscreenRenderer* renderer) {
    const auto start = Clock::now();
    transition().To(scene);
    double longest = std::chrono::duration<double>(Clock::now() - start).count();
    const double settled = Settle(renderer);
    if (settled < 0 || engine().scenes().active().name() != scene) return -1;
    longest = std::max(longest, settled);
    for (int i = 0; i < 60; ++i) longest = std::max(longest, Frame(renderer));
    return longest;
  }

  std::unique_ptr<nk::App> bare;
  std::unique_ptr<nk::bench::AccountApp> registered;
};

// The longest frame of the change from `from` to `to`; each repetition goes there and back
// (the way back untimed), so every change starts from the same state.
void SceneChange(benchmark::State& state, const std::string& from, const std::string& to, bool draw,
                 Account account = Account::None) {
  RunningApp running(account);
  if (running.registered && running.registered->failed())
    return state.SkipWithError(("no account: " + running.registered->log()).c_str());
  std::unique_ptr<nk::OffscreenRenderer> renderer;
  if (draw) {
    std::string error;
    renderer = nk::OffscreenRenderer::Create(nk::RenderBackend::Software, &error);
    if (!renderer) return state.SkipWithError(error.c_str());
  }
  if (running.Settle(renderer.get()) < 0) return state.SkipWithError("the first scene does not start");
  if (from != "Title" && running.ChangeTo(from, renderer.get()) < 0) return state.SkipWithError("no way to the first scene");
  for (auto _ : state) {
    const double longest = running.ChangeTo(to, renderer.get());
    if (longest < 0) return state.SkipWithError("the scene change does not end");
    state.SetIterationTime(longest);
    if (running.ChangeTo(from, renderer.get()) < 0) return state.SkipWithError("the way back does not end");
  }
}

void BM_TitleToExample2(benchmark::State& state) { SceneChange(state, "Title", "Example2", false); }
void BM_Example2ToTitle(benchmark::State& state) { SceneChange(state, "Example2", "Title", false); }
// The home as a user reaches it (its companion, header and talk), and beside it the home
// of an app without an account, which builds neither.
void BM_TitleToHome(benchmark::State& state) { SceneChange(state, "Title", "Home", false, Account::Registered); }
void BM_TitleToHomeNoAccount(benchmark::State& state) { SceneChange(state, "Title", "Home", false); }
void BM_TitleToExample2Draw(benchmark::State& state) { SceneChange(state, "Title", "Example2", true); }
void BM_Example2ToTitleDraw(benchmark::State& state) { SceneChange(state, "Example2", "Title", true); }
void BM_TitleToHomeDraw(benchmark::State& state) { SceneChange(state, "Title", "Home", true, Account::Registered); }

// From an app object not yet made to the title shown, its fade-in ended.
void BM_StartUpToTitle(benchmark::State& state) {
  for (auto _ : state) {
    const auto start = Clock::now();
    double elapsed = -1;
    {
      RunningApp running;
      if (running.Settle(nullptr) >= 0 && running.engine().scenes().active().name() == "Title")
        elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    }
    if (elapsed < 0) return state.SkipWithError("the title does not show");
    state.SetIterationTime(elapsed);
  }
}

}  // namespace

BENCHMARK(BM_TitleToExample2)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Example2ToTitle)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_TitleToHome)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_TitleToHomeNoAccount)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_TitleToExample2Draw)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Example2ToTitleDraw)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_TitleToHomeDraw)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_StartUpToTitle)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
