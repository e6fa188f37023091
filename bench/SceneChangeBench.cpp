// The real app stepped through its scene changes, frame by frame on a stepped clock: the
// longest frame of each change (aim: under 33 ms, two frames at 60 Hz) and the 99th
// percentile of its frames (p99_ms, aim: under 16.7 ms), and the start-up from nothing to
// the title shown. A frame is one step of the engine's loop; with "+Draw" it is also drawn
// offscreen by the software renderer (what screenshots use; the window's GPU renderer is
// cheaper). A change's frames come at most 60 a second, as a display's would: the stepped
// clock keeps up with real time, so that what the app waits for in real time (the local
// server's replies) comes within as many frames as it would on a phone. Between frames the
// bench also waits for worker threads outside the timed part, as a frame's 16.7 ms would
// let them run on other cores; the start-up runs its frames back to back and counts that
// wait.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/App.h"
#include "bench/AccountApp.h"
#include "platform/core/Log.h"
#include "platform/render/OffscreenRenderer.h"
#include "ui/scene/SceneTransition.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kFrame = 1.0 / 60;
// A change that is not over after this many frames (10 s when paced) is a failure, not a
// figure.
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
// Paced: a frame starts at least kFrame after the one before, as on a display.
enum class Pace { Paced, BackToBack };

struct RunningApp {
  // Registered: through the local server as a new user with the tutorial done, so that
  // the home has its account, its companion and its talk, as a user's has.
  explicit RunningApp(Account account = Account::None, Pace pace = Pace::Paced) : pace(pace) {
    if (account == Account::Registered) {
      registered = std::make_unique<nk::bench::AccountApp>("scene-bench");
      // Its driver made every frame wait for the workers inside the frame; here the wait
      // comes between frames, untimed.
      registered->engine().SetFramesWaitForWorkers(false);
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

  // One frame, drawn when a renderer is given; its time on the main thread, also kept in
  // frames.
  double Frame(nk::OffscreenRenderer* renderer) {
    if (pace == Pace::Paced) std::this_thread::sleep_until(due);
    const auto start = Clock::now();
    due = start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kFrame));
    engine().Step(kFrame);
    if (renderer) renderer->Render(engine());
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    frames.push_back(seconds);
    engine().WaitForWorkers(5);
    return seconds;
  }
  // Frames until no scene change runs; false when it does not end.
  bool Settle(nk::OffscreenRenderer* renderer) {
    for (int i = 0; i < kMaxFrames; ++i) {
      Frame(renderer);
      if (!changing()) return true;
    }
    return false;
  }
  // Changes to scene and steps until it is shown and a second more; false when it does not
  // end there. The frames (the call that starts the change counts as one) are in frames.
  bool ChangeTo(const std::string& scene, nk::OffscreenRenderer* renderer) {
    frames.clear();
    const auto start = Clock::now();
    transition().To(scene);
    frames.push_back(std::chrono::duration<double>(Clock::now() - start).count());
    if (!Settle(renderer) || engine().scenes().active().name() != scene) return false;
    for (int i = 0; i < 60; ++i) Frame(renderer);
    return true;
  }

  Pace pace;
  Clock::time_point due = Clock::now();
  std::vector<double> frames;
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
  if (!running.Settle(renderer.get())) return state.SkipWithError("the first scene does not start");
  if (from != "Title" && !running.ChangeTo(from, renderer.get())) return state.SkipWithError("no way to the first scene");
  std::vector<double> frames;
  for (auto _ : state) {
    if (!running.ChangeTo(to, renderer.get())) return state.SkipWithError("the scene change does not end");
    state.SetIterationTime(*std::max_element(running.frames.begin(), running.frames.end()));
    frames.insert(frames.end(), running.frames.begin(), running.frames.end());
    if (!running.ChangeTo(from, renderer.get())) return state.SkipWithError("the way back does not end");
  }
  std::sort(frames.begin(), frames.end());
  const auto at = static_cast<std::size_t>(0.99 * static_cast<double>(frames.size() - 1) + 0.5);
  state.counters["p99_ms"] = frames[std::min(at, frames.size() - 1)] * 1e3;
  state.counters["frames"] = static_cast<double>(frames.size());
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
      RunningApp running(Account::None, Pace::BackToBack);
      if (running.Settle(nullptr) && running.engine().scenes().active().name() == "Title")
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
