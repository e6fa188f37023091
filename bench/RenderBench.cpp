// Drawing the app's screen offscreen at 1080 x 1920: the title menu with an open
// "ConfirmDialog" over it (backdrop, dim, framed panel, buttons, texts). Aim: a whole
// frame under 4 ms. Measured with SDL's software renderer (what screenshots and tests
// use) and its GPU renderer on the offscreen video driver (on a machine without a GPU,
// Mesa's llvmpipe); each whole frame ends with one pixel read back, so it is drawn and
// not only queued. An unchanged frame compares its draw list with the last one and draws
// nothing.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <sstream>

#include "app/App.h"
#include "app/driver/HeadlessDriver.h"
#include "platform/core/Log.h"
#include "platform/render/OffscreenRenderer.h"

namespace {

struct DialogOverMenu {
  DialogOverMenu() {
    nk::Log::SetMinimumLevel(nk::LogLevel::Error);
    folder = std::filesystem::temp_directory_path() / ("nk-render-bench-" + std::to_string(getpid()));
    nk::AppSettings settings;
    settings.dataFolder = folder.string();
    app = std::make_unique<nk::App>(settings, std::make_shared<nk::ManualClock>());
    driver = std::make_unique<nk::HeadlessDriver>(*app, out);
    app->Start();
    std::istringstream script("wait 0.5\ndialog ConfirmDialog \"message=お風呂の時間です。タイマーを始めますか？\"\nwait 0.5\n");
    driver->Run(script);
  }
  ~DialogOverMenu() {
    driver.reset();
    app.reset();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }
  std::filesystem::path folder;
  std::ostringstream out;
  std::unique_ptr<nk::App> app;
  std::unique_ptr<nk::HeadlessDriver> driver;
};

void WholeFrame(benchmark::State& state, nk::RenderBackend backend) {
  DialogOverMenu scene;
  std::string error;
  auto renderer = nk::OffscreenRenderer::Create(backend, &error);
  if (!renderer) return state.SkipWithError(error.c_str());
  state.SetLabel(renderer->device().name());
  nk::Engine& engine = scene.app->engine();
  renderer->Render(engine);
  for (auto _ : state) {
    renderer->Invalidate();
    renderer->Render(engine);
    benchmark::DoNotOptimize(renderer->ReadPixel(0, 0));
  }
  state.counters["items"] = renderer->canvas().lastStats().items;
  state.counters["Mpixels"] = static_cast<double>(renderer->canvas().lastStats().pixels) / 1e6;
}

void BM_WholeFrameSoftware(benchmark::State& state) { WholeFrame(state, nk::RenderBackend::Software); }
void BM_WholeFrameAccelerated(benchmark::State& state) { WholeFrame(state, nk::RenderBackend::Accelerated); }

void BM_UnchangedFrame(benchmark::State& state) {
  DialogOverMenu scene;
  auto renderer = nk::OffscreenRenderer::Create(nk::RenderBackend::Software);
  nk::Engine& engine = scene.app->engine();
  renderer->Render(engine);
  for (auto _ : state) benchmark::DoNotOptimize(renderer->Render(engine));
}

void BM_Screenshot(benchmark::State& state) {
  DialogOverMenu scene;
  auto renderer = nk::OffscreenRenderer::Create(nk::RenderBackend::Software);
  nk::Engine& engine = scene.app->engine();
  for (auto _ : state) {
    renderer->Invalidate();
    benchmark::DoNotOptimize(renderer->Capture(engine));
  }
}

}  // namespace

BENCHMARK(BM_WholeFrameSoftware)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WholeFrameAccelerated)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UnchangedFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Screenshot)->Unit(benchmark::kMillisecond);
