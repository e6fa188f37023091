// The real app in a desktop window, as a user's screen shows it: every turn of the
// window's loop (the frame's step, drawing and presenting) timed while the home idles,
// while it talks and through the change from the title to the home, with the account and
// companion of a registered user (bench/AccountApp.h). Reported: the median, 99th
// percentile and longest turn, the process's CPU time a turn (the GPU driver's threads
// too; the median, the mean, and the phase's total over the frames it presented), the share
// of turns that presented a frame and the window pixels drawn again a turn. It needs a display; where there is
// none, run it under Xvfb (Mesa's llvmpipe draws):
//   xvfb-run -a -s "-screen 0 1200x2100x24" build/release/bench/WindowBench
// Aims: home idle and talking p99 < 16.7 ms, the change's longest turn < 33 ms, the CPU
// time per presented home frame at most 1.5 times the bare window's. Beside it,
// the reference: a bare window of the same size and renderer presenting a full-window
// picture every turn (BM_BareWindowFullRedraw).
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/driver/WindowDriver.h"
#include "bench/AccountApp.h"
#include "bench/BareWindow.h"
#include "platform/canvas/CanvasScaler.h"
#include "platform/render/RenderDevice.h"
#include "platform/core/Scene.h"
#include "scenario/stage/AdvMsgText.h"
#include "scenario/talk/AdvTalkManager.h"
#include "ui/scene/SceneTransition.h"

namespace {

using Timing = nk::WindowDriver::FrameTiming;

constexpr int kIdleFrames = 120;
constexpr int kTalkFrames = 120;
// A change not over after this many turns is a failure.
constexpr int kMaxChangeFrames = 900;

constexpr const char* kTalk =
    "[name txt=ひより][modelmotionchange layer=1 motion=5][playvoice storage=vo_01_3611]"
    "十一月だね。朝晩がぐっと冷えてきたから、[r]お風呂はいつもより少しだけ長めに、[r]肩までしっかり温まろうね。[p]"
    "湯上がりには、お水を一杯。[r]それから、あったかい靴下もわすれずにね。[r]今夜もゆっくり休もう。[p]";

double WallSeconds() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }
double CpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double Percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const auto at = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1) + 0.5);
  return values[std::min(at, values.size() - 1)];
}

// The turns of one phase of the run.
struct Phase {
  std::vector<double> wall, cpu;
  int presented = 0;
  double cpuTotal = 0, pixels = 0;
  void Add(const Timing& t) {
    wall.push_back(t.wallSeconds);
    cpu.push_back(t.cpuSeconds);
    presented += t.presented ? 1 : 0;
    cpuTotal += t.cpuSeconds;
    pixels += static_cast<double>(t.pixels);
  }
  void Report(benchmark::State& state, const std::string& name) const {
    state.counters[name + "_p50_ms"] = Percentile(wall, 0.5) * 1e3;
    state.counters[name + "_p99_ms"] = Percentile(wall, 0.99) * 1e3;
    state.counters[name + "_max_ms"] = Percentile(wall, 1) * 1e3;
    state.counters[name + "_cpu_ms"] = Percentile(cpu, 0.5) * 1e3;
    state.counters[name + "_presented"] = wall.empty() ? 0 : static_cast<double>(presented) / static_cast<double>(wall.size());
    // The CPU time of the phase over its turns and over the frames it presented, and the
    // pixels drawn a turn.
    state.counters[name + "_cpu_mean_ms"] = wall.empty() ? 0 : cpuTotal / static_cast<double>(wall.size()) * 1e3;
    state.counters[name + "_cpu_per_frame_ms"] = presented ? cpuTotal / presented * 1e3 : 0;
    state.counters[name + "_Mpx"] = wall.empty() ? 0 : pixels / static_cast<double>(wall.size()) / 1e6;
  }
};

// What the loop does turn by turn: idle, talk, go to the title untimed, come back timed.
class Script {
 public:
  explicit Script(nk::Engine& engine) : engine_(engine) {}

  void Turn(const Timing& t) {
    ++turn_;
    switch (step_) {
      case Step::Settle:
        if (turn_ >= 60) Next(Step::Idle);
        return;
      case Step::Idle:
        idle.Add(t);
        if (turn_ >= kIdleFrames) Next(Step::Talk);
        return;
      case Step::Talk:
        talk.Add(t);
        KeepTyping();
        if (turn_ >= kTalkFrames) {
          nk::SceneTransition::InScene(engine_)->To("Title");
          Next(Step::ToTitle);
        }
        return;
      case Step::ToTitle:
        if (Changing() && turn_ < kMaxChangeFrames) return;
        if (turn_ < 90) return;
        nk::SceneTransition::InScene(engine_)->To("Home");
        Next(Step::ToHome);
        return;
      case Step::ToHome:
        change.Add(t);
        if (Changing() && turn_ < kMaxChangeFrames) return;
        if (!Changing() && after_++ < 60) return;
        ok = !Changing() && engine_.scenes().active().name() == "Home";
        engine_.Quit();
        return;
    }
  }

  Phase idle, talk, change;
  bool ok = false;

 private:
  enum class Step { Settle, Idle, Talk, ToTitle, ToHome };
  void Next(Step step) {
    step_ = step;
    turn_ = 0;
  }
  bool Changing() {
    nk::SceneTransition* transition = nk::SceneTransition::InScene(engine_);
    return !transition || transition->changing();
  }
  // A page typed out is turned at once, as a reader's tap would; a talk ended starts anew.
  void KeepTyping() {
    auto* box = engine_.scenes().active().FindObjectOfType<nk::AdvTalkManager>();
    if (!box) return;
    if (!talking_) {
      talking_ = true;
      box->Func_Colutin(kTalk, [this] { talking_ = false; });
      return;
    }
    nk::AdvMsgText* text = box->advInstant ? box->advInstant->msgText() : nullptr;
    if (text && text->length() > 0 && text->shownLength() >= text->length()) box->advInstant->BtnForwardOnClick();
  }

  nk::Engine& engine_;
  Step step_ = Step::Settle;
  int turn_ = 0;
  int after_ = 0;
  bool talking_ = false;
};

void BM_WindowHome(benchmark::State& state) {
  if (!nk::WindowDriver::DisplayPresent()) return state.SkipWithError("no display: run it under xvfb-run");
  nk::bench::AccountApp account("window-bench");
  account.Run("goto Home\nuntil menu HomeMenu 30\nhome pages 10\n");
  if (account.failed()) return state.SkipWithError(("the home was not reached:\n" + account.log()).c_str());
  std::string error;
  auto window = nk::WindowDriver::Open(account.app(), &error);
  if (!window) return state.SkipWithError(error.c_str());
  // The window's frames do not wait for the workers, as the headless driver's do.
  account.engine().SetFramesWaitForWorkers(false);
  Script script(account.engine());
  window->onFrame = [&script](const Timing& t) { script.Turn(t); };
  for (auto _ : state) window->Run();
  if (!script.ok) return state.SkipWithError("the change back to the home did not end");
  script.idle.Report(state, "idle");
  script.talk.Report(state, "talk");
  script.change.Report(state, "toHome");
}

// The reference for the window's figures: a bare SDL window of the app's size (as
// WindowDriver opens it) with the same renderer, presenting a full-window texture every
// turn, the least a frame that changes can cost. Reported as the home's phases are.
void BM_BareWindowFullRedraw(benchmark::State& state) {
  if (!nk::WindowDriver::DisplayPresent()) return state.SkipWithError("no display: run it under xvfb-run");
  SDL_Window* window = nk::bench::OpenBareWindow();
  if (!window) return state.SkipWithError(SDL_GetError());
  std::string error;
  Phase redraw;
  {
    auto device = nk::RenderDevice::CreateForWindow(window, &error);
    if (!device) {
      SDL_DestroyWindow(window);
      return state.SkipWithError(error.c_str());
    }
    SDL_Renderer* renderer = device->renderer();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    // A picture the window's size, changed every turn (one row), as a frame that changed.
    SDL_Texture* picture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
    std::vector<std::uint32_t> row(static_cast<std::size_t>(w));
    for (auto _ : state) {
      for (int turn = 0; turn < kIdleFrames + 60; ++turn) {
        const double wall0 = WallSeconds(), cpu0 = CpuSeconds();
        std::fill(row.begin(), row.end(), 0xff000000u | static_cast<std::uint32_t>(turn * 2654435761u));
        const SDL_Rect line{0, turn % std::max(h, 1), w, 1};
        SDL_UpdateTexture(picture, &line, row.data(), w * 4);
        SDL_RenderCopy(renderer, picture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
        // The first turns start the driver: they are left out, as the home's settling is.
        if (turn >= 60) redraw.Add({WallSeconds() - wall0, CpuSeconds() - cpu0, true, static_cast<std::int64_t>(w) * h});
      }
    }
    SDL_DestroyTexture(picture);
  }
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  redraw.Report(state, "redraw");
}

}  // namespace

BENCHMARK(BM_WindowHome)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareWindowFullRedraw)->Iterations(1)->Unit(benchmark::kMillisecond);
