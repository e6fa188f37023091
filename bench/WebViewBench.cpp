// The in-app web view on a typical page: terms of use of some 5,000 Japanese characters
// (headings, paragraphs, lists) in a view of 960 x 1600 units on a 1080 x 1920 screen, at
// three units a CSS pixel. Timed: parsing and laying the page out, laying it out again (a
// new width), painting it into commands, and drawing whole frames of it offscreen with
// SDL's software renderer (screenshots, tests) and its GPU renderer, at rest and while it
// scrolls. The reference in the same run: the canvas's own typesetter laying the same
// characters out as one label of the same width.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>
#include <string>

#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasScaler.h"
#include "platform/canvas/Screen.h"
#include "platform/canvas/Typesetter.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/OffscreenRenderer.h"
#include "platform/text/Utf16.h"
#include "platform/webview/WebDocument.h"
#include "platform/webview/WebPageResources.h"
#include "platform/webview/WebView.h"
#include "platform/webview/WebViewService.h"

namespace {

constexpr const char* kSentences[] = {
    "本アプリの利用者は、本規約の内容をよく読み、同意したうえで本アプリを利用するものとします。",
    "当事務局は、利用者に事前に通知することなく、本アプリの内容を変更し、または提供を中止することがあります。",
    "利用者は、本アプリで得たコインやアイテムを、第三者に譲渡し、貸与し、または売買してはなりません。",
    "お風呂の時間やアラームの設定は端末に保存され、機種変更の際は引き継ぎ機能で新しい端末へ移すことができます。",
    "通信環境やお使いの端末の状態によっては、本アプリの一部の機能がご利用いただけない場合があります。",
};

// Sections of paragraphs until the text holds at least the characters asked for; the text
// alone goes to plain.
std::string TermsPage(int characters, std::string* plain) {
  std::string html = "<html><head><title>利用規約</title></head><body><h1>ぬくりん 利用規約</h1>";
  std::string text;
  int section = 0;
  while (static_cast<int>(nk::Utf16Length(text)) < characters) {
    ++section;
    std::string heading = "第" + std::to_string(section) + "条（利用条件）";
    html += "<h2>" + heading + "</h2>";
    text += heading;
    for (int p = 0; p < 3; ++p) {
      std::string paragraph;
      for (int s = 0; s < 2; ++s) paragraph += kSentences[(section + p + s) % 5];
      html += "<p>" + paragraph + "</p>";
      text += paragraph;
    }
    if (section % 3 == 0) {
      html += "<ul><li>" + std::string(kSentences[section % 5]) + "</li><li>" + kSentences[(section + 2) % 5] +
              "</li></ul>";
      text += std::string(kSentences[section % 5]) + kSentences[(section + 2) % 5];
    }
  }
  *plain = text;
  return html + "</body></html>";
}

struct TermsScreen {
  TermsScreen() {
    nk::Log::SetMinimumLevel(nk::LogLevel::Error);
    nk::Screen::Of(engine).SetSize(1080, 1920);
    nk::GameObject& root = engine.scenes().active().CreateObject("Canvas");
    nk::RectTransform::Require(root);
    root.AddComponent<nk::CanvasScaler>();
    root.AddComponent<nk::Canvas>();
    nk::RectTransform& frame = nk::RectTransform::CreateChild(root, "WebView");
    view = &frame.gameObject().AddComponent<nk::WebView>();
    view->SetFrame(nk::Rect(-480, -800, 960, 1600));
    html = TermsPage(5000, &text);
    characters = static_cast<int>(nk::Utf16Length(text));
    view->LoadHtml(html);
    // The page is read on a worker: frames wait for it here.
    engine.SetFramesWaitForWorkers(true);
    for (int frame = 0; frame < 600 && view->loading(); ++frame) engine.Step(1.0 / 60);
    engine.SetFramesWaitForWorkers(false);
  }
  nk::Engine engine;
  nk::WebView* view = nullptr;
  std::string html;
  std::string text;
  int characters = 0;
};

// The page's width in CSS pixels: the view's 960 units at three a pixel.
constexpr int kPageWidth = 320;
constexpr int kPageHeight = 533;

void BM_ParseAndLayout(benchmark::State& state) {
  TermsScreen screen;
  nk::WebPageResources resources;
  for (auto _ : state) {
    auto page = nk::WebDocument::Parse(screen.html, {}, nk::Typesetter::Of(screen.engine),
                                       nk::WebViewService::Of(screen.engine).breaker(),
                                       nk::WebViewService::Of(screen.engine).context(), resources);
    benchmark::DoNotOptimize(page->Layout(kPageWidth, kPageHeight));
  }
  state.counters["characters"] = screen.characters;
}

void BM_Layout(benchmark::State& state) {
  TermsScreen screen;
  nk::WebPageResources resources;
  auto page = nk::WebDocument::Parse(screen.html, {}, nk::Typesetter::Of(screen.engine),
                                     nk::WebViewService::Of(screen.engine).breaker(),
                                     nk::WebViewService::Of(screen.engine).context(), resources);
  int width = kPageWidth;
  for (auto _ : state) {
    // Another width each time: a view that was turned or resized.
    width = width == kPageWidth ? kPageWidth - 1 : kPageWidth;
    benchmark::DoNotOptimize(page->Layout(width, kPageHeight));
  }
  state.counters["height_px"] = page->height();
}

void BM_Paint(benchmark::State& state) {
  TermsScreen screen;
  nk::WebPageResources resources;
  auto page = nk::WebDocument::Parse(screen.html, {}, nk::Typesetter::Of(screen.engine),
                                     nk::WebViewService::Of(screen.engine).breaker(),
                                     nk::WebViewService::Of(screen.engine).context(), resources);
  page->Layout(kPageWidth, kPageHeight);
  std::size_t commands = 0;
  for (auto _ : state) {
    auto painted = page->Paint(3);
    commands = painted.size();
    benchmark::DoNotOptimize(painted.data());
  }
  state.counters["commands"] = static_cast<double>(commands);
}

// The reference: the same characters measured and wrapped as one label 960 units wide.
void BM_TypesetSameTextAsALabel(benchmark::State& state) {
  TermsScreen screen;
  const std::u16string units = nk::Utf8ToUtf16(screen.text);
  nk::TextStyle style;
  style.fontSize = 48;
  nk::Typesetter& typesetter = nk::Typesetter::Of(screen.engine);
  for (auto _ : state) benchmark::DoNotOptimize(typesetter.Layout(units, style, nk::Rect(0, 0, 960, 1e6f)).lineCount);
  state.counters["units"] = static_cast<double>(units.size());
}

void DrawFrames(benchmark::State& state, nk::RenderBackend backend, bool scrolling) {
  TermsScreen screen;
  std::string error;
  auto renderer = nk::OffscreenRenderer::Create(backend, &error);
  if (!renderer) return state.SkipWithError(error.c_str());
  state.SetLabel(renderer->device().name());
  renderer->Render(screen.engine);
  float top = 0;
  for (auto _ : state) {
    if (scrolling) {
      top = top > 2000 ? 0 : top + 7;
      screen.view->ScrollTo(top);
    } else {
      renderer->Invalidate();
    }
    renderer->Render(screen.engine);
    benchmark::DoNotOptimize(renderer->ReadPixel(540, 960));
  }
  state.counters["items"] = renderer->canvas().lastStats().items;
  state.counters["Mpixels"] = static_cast<double>(renderer->canvas().lastStats().pixels) / 1e6;
}

// A table of about 2 MB, within the page cap: thousands of rows of Japanese text.
std::string LargeTablePage() {
  std::string html = "<html><body><table>";
  for (int row = 1; html.size() < (2u << 20) - 4096; ++row)
    html += "<tr><td>第" + std::to_string(row) + "条</td><td>" + kSentences[row % 5] + "</td></tr>";
  return html + "</table></body></html>";
}

// The reference: what the main thread did in one frame when it read a page itself.
void BM_LargePageReadOnTheMainThread(benchmark::State& state) {
  TermsScreen screen;
  const std::string html = LargeTablePage();
  for (auto _ : state) {
    nk::WebPageResources resources;
    auto page = nk::WebDocument::Parse(html, {}, nk::Typesetter::Of(screen.engine),
                                       nk::WebViewService::Of(screen.engine).breaker(),
                                       nk::WebViewService::Of(screen.engine).context(), resources);
    page->Layout(kPageWidth, kPageHeight);
    benchmark::DoNotOptimize(page->Paint(3).size());
  }
  state.counters["page_bytes"] = static_cast<double>(html.size());
}

// The main thread's frames while the view reads the same page: the longest one (the frame
// that asks for the page included), and how many frames ran until the page showed.
void BM_LongestFrameWhileALargePageLoads(benchmark::State& state) {
  TermsScreen screen;
  const std::string html = LargeTablePage();
  double longest = 0;
  int frames = 0;
  for (auto _ : state) {
    longest = 0;
    frames = 0;
    auto frame = [&](auto&& work) {
      const auto start = std::chrono::steady_clock::now();
      work();
      longest = std::max(longest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
      ++frames;
    };
    frame([&] {
      screen.view->LoadHtml(html);
      screen.engine.Step(1.0 / 60);
    });
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (screen.view->loading() && std::chrono::steady_clock::now() < giveUp) {
      frame([&] { screen.engine.Step(1.0 / 60); });
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    if (screen.view->state() != nk::WebViewState::Shown) state.SkipWithError("the page did not show");
  }
  state.counters["longest_frame_ms"] = longest;
  state.counters["frames"] = frames;
}

void BM_WholeFrameSoftware(benchmark::State& state) { DrawFrames(state, nk::RenderBackend::Software, false); }
void BM_WholeFrameAccelerated(benchmark::State& state) { DrawFrames(state, nk::RenderBackend::Accelerated, false); }
void BM_ScrollingFrameSoftware(benchmark::State& state) { DrawFrames(state, nk::RenderBackend::Software, true); }
void BM_ScrollingFrameAccelerated(benchmark::State& state) { DrawFrames(state, nk::RenderBackend::Accelerated, true); }

}  // namespace

BENCHMARK(BM_ParseAndLayout)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Layout)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Paint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TypesetSameTextAsALabel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LargePageReadOnTheMainThread)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_LongestFrameWhileALargePageLoads)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_WholeFrameSoftware)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WholeFrameAccelerated)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScrollingFrameSoftware)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScrollingFrameAccelerated)->Unit(benchmark::kMillisecond);
