// Drawing the app's screen offscreen at 1080 x 1920: the title menu with an open
// "ConfirmDialog" over it (backdrop, dim, framed panel, buttons, texts). Aim: a whole
// frame under 4 ms. Measured with SDL's software renderer (what screenshots and tests
// use) and its GPU renderer on the offscreen video driver (on a machine without a GPU,
// Mesa's llvmpipe); each whole frame ends with one pixel read back, so it is drawn and
// not only queued. An unchanged frame compares its draw list with the last one and draws
// nothing. The reference, in the same run: a frame of the same sizes drawn as SDL's own plain
// copies and blends (the backdrop with the veil folded in, one opaque copy; the panel and four
// buttons, blended), nothing else, into the same kind of target.
#include <SDL.h>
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

// The floor of the software frame: each item one plain copy (opaque) or one blended copy.
void BM_PlainCopiesSoftware(benchmark::State& state) {
  constexpr int kWidth = 1080, kHeight = 1920;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  if (!renderer) return state.SkipWithError(SDL_GetError());
  SDL_Texture* target =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kWidth, kHeight);
  auto picture = [&](int w, int h, Uint32 argb, SDL_BlendMode blend) {
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(pixels, nullptr, argb);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, pixels);
    SDL_FreeSurface(pixels);
    SDL_SetTextureBlendMode(texture, blend);
    return texture;
  };
  SDL_Texture* backdrop = picture(kWidth, kHeight, 0xFF8FB8D8, SDL_BLENDMODE_NONE);
  SDL_Texture* panel = picture(960, 720, 0xF0FFF8F0, SDL_BLENDMODE_BLEND);
  SDL_Texture* button = picture(400, 140, 0xE0F08060, SDL_BLENDMODE_BLEND);
  const SDL_Rect whole{0, 0, kWidth, kHeight}, panelAt{60, 600, 960, 720};
  const SDL_Rect buttons[] = {{100, 1100, 400, 140}, {580, 1100, 400, 140}, {340, 1500, 400, 140}, {340, 1700, 400, 140}};
  SDL_SetRenderTarget(renderer, target);
  for (auto _ : state) {
    SDL_RenderCopy(renderer, backdrop, nullptr, &whole);
    SDL_RenderCopy(renderer, panel, nullptr, &panelAt);
    for (const SDL_Rect& at : buttons) SDL_RenderCopy(renderer, button, nullptr, &at);
    const SDL_Rect one{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
    benchmark::DoNotOptimize(pixel);
  }
  for (SDL_Texture* t : {backdrop, panel, button, target}) SDL_DestroyTexture(t);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}

}  // namespace

BENCHMARK(BM_PlainCopiesSoftware)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WholeFrameSoftware)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WholeFrameAccelerated)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UnchangedFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Screenshot)->Unit(benchmark::kMillisecond);
