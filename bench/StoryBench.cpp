// One frame of a story as a reader sees it: the stage demo's festival street with ひより and
// 澪 (each drawn by a camera of its own into a texture of its own, idling and blinking), a
// page typing with a voice, and, in the stage benchmarks, a background cross-fading every
// 20 frames under a caption. Measured on the headless loop (the frame's logic, no drawing),
// with SDL's GPU renderer offscreen (on a machine without a GPU, Mesa's llvmpipe) and with
// its software renderer (what screenshots and tests draw with), each drawn frame ending with
// one pixel read back. Beside each, the same stage standing still (the page typed, no
// switch), the reference. Aim: a drawn stage frame under 4 ms on the GPU path.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/driver/HeadlessDriver.h"
#include "foundation/sound/SoundManager.h"
#include "platform/text/Utf16.h"
#include "bench/AccountApp.h"
#include "platform/core/Scene.h"
#include "platform/render/OffscreenRenderer.h"
#include "scenario/player/AdvScene.h"

namespace {

constexpr const char* kPage = "みて、ちょうちんがずらっと並んでる！[r]帰りに、いっしょに銭湯に寄っていこうね。";

class Stage {
 public:
  Stage() : app_("story-bench") {
    app_.Run("wait 0.5\nstory stage 3\n");
    scene_ = engine().scenes().active().FindObjectOfType<nk::AdvScene>();
  }

  nk::Engine& engine() { return app_.engine(); }
  bool ready() const { return scene_ && scene_->isAdvPlay && !app_.failed(); }
  std::string log() const { return app_.log(); }

  // Keeps the page typing with its voice: a page typed out starts again.
  void KeepTyping() {
    nk::AdvMsgText* text = scene_->_msgText.get();
    if (text->shownLength() < text->length()) return;
    text->SetText(nk::Utf16ToUtf8(nk::Utf8ToUtf16(kPage)));
    if (nk::SoundManager* sound = nk::SoundManager::InScene(engine())) sound->PlayVoice("vo_01_1014", 0);
  }
  // Switches the background every 20 frames, so a cross-fade is nearly always running.
  void KeepSwitching() {
    if (++frames_ % 20 != 0) return;
    scene_->backgrounds()->SetPreLoadBg(frames_ % 40 == 0 ? "bg_0006" : "bg_0003", 0, 0, 0);
  }
  void Frame() { engine().Step(nk::HeadlessDriver::kFrameSeconds); }

 private:
  nk::bench::AccountApp app_;
  nk::AdvScene* scene_ = nullptr;
  int frames_ = 0;
};

Stage& Shared() {
  static Stage stage;
  return stage;
}

enum class Motion { Playing, Still };

void StageFrame(benchmark::State& state, Motion motion, nk::OffscreenRenderer* renderer) {
  Stage& stage = Shared();
  if (!stage.ready()) return state.SkipWithError(("the stage did not come up:\n" + stage.log()).c_str());
  for (auto _ : state) {
    if (motion == Motion::Playing) {
      state.PauseTiming();
      stage.KeepTyping();
      if (renderer) stage.KeepSwitching();
      state.ResumeTiming();
    }
    stage.Frame();
    if (renderer) {
      renderer->Render(stage.engine());
      benchmark::DoNotOptimize(renderer->ReadPixel(0, 0));
    }
  }
  if (renderer) {
    state.counters["items"] = renderer->canvas().lastStats().items;
    state.counters["Mpixels"] = static_cast<double>(renderer->canvas().lastStats().pixels) / 1e6;
  }
}

void Drawn(benchmark::State& state, Motion motion, nk::RenderBackend backend) {
  std::string error;
  auto renderer = nk::OffscreenRenderer::Create(backend, &error);
  if (!renderer) return state.SkipWithError(error.c_str());
  state.SetLabel(renderer->device().name());
  renderer->Render(Shared().engine());
  StageFrame(state, motion, renderer.get());
}

void BM_StoryFrameLoop(benchmark::State& state) { StageFrame(state, Motion::Playing, nullptr); }
void BM_StoryFrameLoopStill(benchmark::State& state) { StageFrame(state, Motion::Still, nullptr); }
void BM_StageFrameAccelerated(benchmark::State& state) { Drawn(state, Motion::Playing, nk::RenderBackend::Accelerated); }
void BM_StageFrameAcceleratedStill(benchmark::State& state) { Drawn(state, Motion::Still, nk::RenderBackend::Accelerated); }
void BM_StageFrameSoftware(benchmark::State& state) { Drawn(state, Motion::Playing, nk::RenderBackend::Software); }
void BM_StageFrameSoftwareStill(benchmark::State& state) { Drawn(state, Motion::Still, nk::RenderBackend::Software); }

}  // namespace

BENCHMARK(BM_StoryFrameLoop)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StoryFrameLoopStill)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StageFrameAccelerated)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StageFrameAcceleratedStill)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StageFrameSoftware)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StageFrameSoftwareStill)->Unit(benchmark::kMillisecond);
