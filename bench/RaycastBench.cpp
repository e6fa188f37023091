// Pointer hits over a canvas of 2,000 widgets: ten stacked full-screen panels of forty rows,
// each row a background, an icon, a label and a button with its own label. Aim: under
// 20 us per pointer event. The miss case visits every widget; the hit cases stop at the
// topmost panel.
#include <benchmark/benchmark.h>

#include "platform/canvas/Button.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasScaler.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Text.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/input/InputSystem.h"

namespace {

constexpr int kPanels = 10;
constexpr int kRows = 40;

nk::RectTransform& Child(nk::GameObject& parent, const char* name, nk::Vec2 pos, nk::Vec2 size) {
  nk::RectTransform& rt = nk::RectTransform::CreateChild(parent, name);
  rt.anchoredPosition = pos;
  rt.sizeDelta = size;
  return rt;
}

// Returns the number of widgets (graphics) built.
int BuildTree(nk::Engine& engine) {
  nk::GameObject& canvas = engine.scenes().active().CreateObject("Canvas");
  canvas.AddComponent<nk::RectTransform>();
  canvas.AddComponent<nk::CanvasScaler>();
  canvas.AddComponent<nk::Canvas>();
  int widgets = 0;
  for (int p = 0; p < kPanels; ++p) {
    nk::RectTransform& panel = nk::RectTransform::CreateChild(canvas, "Panel");
    panel.StretchToParent();
    for (int r = 0; r < kRows; ++r) {
      // Rows fill the upper part of the screen; the lowest 200 px hold none.
      const float y = 900 - r * 40.0f;
      nk::GameObject& row = Child(panel.gameObject(), "Row", {0, y}, {1000, 36}).gameObject();
      row.AddComponent<nk::Image>();
      Child(row, "Icon", {-450, 0}, {32, 32}).gameObject().AddComponent<nk::Image>();
      Child(row, "Label", {-100, 0}, {500, 32}).gameObject().AddComponent<nk::Text>().SetText("row label");
      nk::GameObject& button = Child(row, "Button", {400, 0}, {160, 32}).gameObject();
      button.AddComponent<nk::Image>();
      button.AddComponent<nk::Button>();
      Child(button, "Text", {}, {160, 32}).gameObject().AddComponent<nk::Text>().SetText("OK");
      widgets += 5;
    }
  }
  return widgets;
}

// The worst case: a point that only the last graphic tested (the first drawn) takes.
void BM_RaycastMissAll(benchmark::State& state) {
  nk::Engine engine;
  const int widgets = BuildTree(engine);
  nk::Image& back = nk::RectTransform::CreateChild(engine.scenes().Find("Canvas")->GetChild(0), "Back")
                        .gameObject()
                        .AddComponent<nk::Image>();
  back.rectTransform().StretchToParent();
  back.gameObject().SetAsFirstSibling();
  const auto& raycaster = nk::InputSystem::Of(engine).raycaster();
  for (auto _ : state) benchmark::DoNotOptimize(raycaster.Raycast({540, 100}));
  state.counters["widgets"] = widgets;
}
BENCHMARK(BM_RaycastMissAll)->Unit(benchmark::kMicrosecond);

// A hit on the button of the top panel's last row.
void BM_RaycastTopHit(benchmark::State& state) {
  nk::Engine engine;
  BuildTree(engine);
  const auto& raycaster = nk::InputSystem::Of(engine).raycaster();
  const nk::Vec2 point{540 + 400, 960 + 900 - (kRows - 1) * 40.0f};
  for (auto _ : state) benchmark::DoNotOptimize(raycaster.Raycast(point));
}
BENCHMARK(BM_RaycastTopHit)->Unit(benchmark::kMicrosecond);

// The same hit right after the tree's structure changed (an object switched on), so the
// raycast first rebuilds its node list: the price of a frame that changed the tree.
void BM_RaycastAfterChange(benchmark::State& state) {
  nk::Engine engine;
  BuildTree(engine);
  nk::GameObject& spare = engine.scenes().Find("Canvas")->AddChild("Spare");
  const auto& raycaster = nk::InputSystem::Of(engine).raycaster();
  const nk::Vec2 point{540 + 400, 960 + 900 - (kRows - 1) * 40.0f};
  for (auto _ : state) {
    spare.SetActive(!spare.activeSelf());
    benchmark::DoNotOptimize(raycaster.Raycast(point));
  }
}
BENCHMARK(BM_RaycastAfterChange)->Unit(benchmark::kMicrosecond);

// The tree with an overlay canvas above it (as the tap effect's or the scene change's),
// holding an object that a frame may switch; its spare object.
nk::GameObject& BuildTreeAndOverlay(nk::Engine& engine) {
  BuildTree(engine);
  nk::GameObject& overlay = engine.scenes().active().CreateObject("Overlay");
  nk::RectTransform::Require(overlay);
  overlay.AddComponent<nk::CanvasScaler>();
  overlay.AddComponent<nk::Canvas>().sortingOrder = 10;
  return overlay.AddChild("Spare");
}

// The top hit with the overlay there, nothing changed: the reference of the next.
void BM_RaycastBesideAnOverlay(benchmark::State& state) {
  nk::Engine engine;
  BuildTreeAndOverlay(engine);
  const auto& raycaster = nk::InputSystem::Of(engine).raycaster();
  const nk::Vec2 point{540 + 400, 960 + 900 - (kRows - 1) * 40.0f};
  for (auto _ : state) benchmark::DoNotOptimize(raycaster.Raycast(point));
}
BENCHMARK(BM_RaycastBesideAnOverlay)->Unit(benchmark::kMicrosecond);

// The same hit right after the overlay's object switched on or off: a change in another
// canvas, which leaves the list of the canvas hit as it is.
void BM_RaycastAfterChangeElsewhere(benchmark::State& state) {
  nk::Engine engine;
  nk::GameObject& spare = BuildTreeAndOverlay(engine);
  const auto& raycaster = nk::InputSystem::Of(engine).raycaster();
  const nk::Vec2 point{540 + 400, 960 + 900 - (kRows - 1) * 40.0f};
  for (auto _ : state) {
    spare.SetActive(!spare.activeSelf());
    benchmark::DoNotOptimize(raycaster.Raycast(point));
  }
}
BENCHMARK(BM_RaycastAfterChangeElsewhere)->Unit(benchmark::kMicrosecond);

// A whole tap, press and release, each event with its raycast and handlers, on a button of
// the lowest panel that the upper panels' rows cover: the full path of two pointer events.
void BM_TapTwoEvents(benchmark::State& state) {
  nk::Engine engine;
  BuildTree(engine);
  nk::InputSystem& input = nk::InputSystem::Of(engine);
  nk::PointerInputModule& module = input.module();
  const nk::Vec2 point{540 - 200, 960 + 900 - 20 * 40.0f};
  for (auto _ : state) {
    module.Press(0, point);
    module.Release(0, point);
  }
  state.counters["events"] = benchmark::Counter(2, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TapTwoEvents)->Unit(benchmark::kMicrosecond);

}  // namespace
