// One frame of the home screen as a user sees it after the greeting: the companion idling
// (motion, blink, breath) in its render texture, the status header, the banner strip, the
// drawers and buttons, and a talk typing in the talk box with the companion's mouth
// following its voice. The app runs against the local server in this process, reached as a
// new user with the tutorial done. Measured on the headless loop (the frame's logic, no
// drawing), with SDL's GPU renderer offscreen (on a machine without a GPU, Mesa's
// llvmpipe) and with its software renderer (what screenshots and tests draw with), each
// drawn frame ending with one pixel read back; beside each, the same home
// with no talk, the reference, and beside the software renderer's, the same frame with
// SDL's own triangle rasteriser (the renderer's draws the companion in bands on the
// engine's workers: CPU there is the whole process's). Aim: a whole drawn frame well under
// 16.7 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/driver/HeadlessDriver.h"
#include "bench/AccountApp.h"
#include "platform/core/Scene.h"
#include "platform/render/OffscreenRenderer.h"
#include "scenario/stage/AdvMsgText.h"
#include "scenario/talk/AdvTalkManager.h"

namespace {

// Two pages of about fifty characters each, with a voice, as the home talks are.
constexpr const char* kTalk =
    "[name txt=ひより][modelmotionchange layer=1 motion=5][playvoice storage=vo_01_3611]"
    "十一月だね。朝晩がぐっと冷えてきたから、[r]お風呂はいつもより少しだけ長めに、[r]肩までしっかり温まろうね。[p]"
    "湯上がりには、お水を一杯。[r]それから、あったかい靴下もわすれずにね。[r]今夜もゆっくり休もう。[p]";

class Home {
 public:
  Home() : app_("home-bench") {
    // The greeting read to its end, and the model settled in its idle motion.
    app_.Run("goto Home\nuntil menu HomeMenu 30\nhome pages 10\nwait 1\n");
    box_ = engine().scenes().active().FindObjectOfType<nk::AdvTalkManager>();
  }

  nk::Engine& engine() { return app_.engine(); }
  bool ready() const { return box_ && box_->advInstant && !app_.failed(); }
  std::string log() const { return app_.log(); }

  // Keeps a talk typing: a page typed out is turned at once, as a reader's tap would, and
  // a new talk starts when the last one has ended.
  void KeepTyping() {
    if (!talking_) {
      talking_ = true;
      box_->Func_Colutin(kTalk, [this] { talking_ = false; });
      return;
    }
    nk::AdvMsgText* text = box_->advInstant->msgText();
    if (text && text->length() > 0 && text->shownLength() >= text->length()) box_->advInstant->BtnForwardOnClick();
  }
  void Frame() { engine().Step(nk::HeadlessDriver::kFrameSeconds); }

 private:
  nk::bench::AccountApp app_;
  nk::AdvTalkManager* box_ = nullptr;
  bool talking_ = false;
};

// One home for every benchmark of the run: reaching it takes a few seconds.
Home& Shared() {
  static Home home;
  return home;
}

enum class Talk { Typing, None };

void HomeFrame(benchmark::State& state, Talk talk, nk::OffscreenRenderer* renderer) {
  Home& home = Shared();
  if (!home.ready()) return state.SkipWithError(("the home screen was not reached:\n" + home.log()).c_str());
  for (auto _ : state) {
    if (talk == Talk::Typing) {
      state.PauseTiming();
      home.KeepTyping();
      state.ResumeTiming();
    }
    home.Frame();
    if (renderer) {
      renderer->Render(home.engine());
      benchmark::DoNotOptimize(renderer->ReadPixel(0, 0));
    }
  }
  if (renderer) {
    state.counters["items"] = renderer->canvas().lastStats().items;
    state.counters["Mpixels"] = static_cast<double>(renderer->canvas().lastStats().pixels) / 1e6;
  }
}

enum class Triangles { Own, Sdl };

void Drawn(benchmark::State& state, Talk talk, nk::RenderBackend backend, Triangles triangles = Triangles::Own) {
  std::string error;
  auto renderer = nk::OffscreenRenderer::Create(backend, &error);
  if (!renderer) return state.SkipWithError(error.c_str());
  state.SetLabel(renderer->device().name() + (triangles == Triangles::Sdl ? ", SDL's triangles" : ""));
  renderer->canvas().SetOwnRasteriser(triangles == Triangles::Own);
  renderer->Render(Shared().engine());
  HomeFrame(state, talk, renderer.get());
}

void BM_HomeFrameLoop(benchmark::State& state) { HomeFrame(state, Talk::Typing, nullptr); }
void BM_HomeFrameLoopNoTalk(benchmark::State& state) { HomeFrame(state, Talk::None, nullptr); }
void BM_HomeFrameAccelerated(benchmark::State& state) { Drawn(state, Talk::Typing, nk::RenderBackend::Accelerated); }
void BM_HomeFrameAcceleratedNoTalk(benchmark::State& state) { Drawn(state, Talk::None, nk::RenderBackend::Accelerated); }
// What screenshots and tests draw with.
void BM_HomeFrameSoftware(benchmark::State& state) { Drawn(state, Talk::Typing, nk::RenderBackend::Software); }
void BM_HomeFrameSoftwareNoTalk(benchmark::State& state) { Drawn(state, Talk::None, nk::RenderBackend::Software); }
void BM_HomeFrameSoftwareSdlTriangles(benchmark::State& state) {
  Drawn(state, Talk::Typing, nk::RenderBackend::Software, Triangles::Sdl);
}

}  // namespace

BENCHMARK(BM_HomeFrameLoop)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HomeFrameLoopNoTalk)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HomeFrameAccelerated)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HomeFrameAcceleratedNoTalk)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HomeFrameSoftware)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_HomeFrameSoftwareNoTalk)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_HomeFrameSoftwareSdlTriangles)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
