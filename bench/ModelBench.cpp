// One companion (01010201, the built-in costume of the build's resources) per frame: its
// parameters evaluated and its meshes deformed (aim: under 0.1 ms a frame), beside the
// floor of that work, one affine map over the same vertices; and the model of a camera
// with a 2048 x 2048 texture shown on a 1280 x 1280 image of the 1080 x 1920 screen, its
// lower edge fading as the home's does, with SDL's GPU renderer offscreen (on a machine
// without a GPU, Mesa's llvmpipe) and its software one: drawn in the image's place, and
// beside it, the reference, through its texture (the image a step short of full alpha).
// With the software renderer, the triangles are drawn by the renderer's own rasteriser, in
// bands on the engine's workers; beside it, the reference, SDL's rasteriser (CPU there is
// the whole process's). Each drawing frame moves a parameter, so the whole model is drawn again, and ends with
// one pixel read back.
#include <benchmark/benchmark.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>

#include "characters/LowerEdgeFade.h"
#include "platform/assets/BuiltinResources.h"
#include "platform/canvas/Camera.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasScaler.h"
#include "platform/canvas/RawImage.h"
#include "platform/canvas/RectTransform.h"
#include "platform/canvas/RenderTexture.h"
#include "platform/core/Affine2.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/model2d/LayeredModel.h"
#include "platform/model2d/ModelBuilder.h"
#include "platform/model2d/ModelBundle.h"
#include "platform/model2d/ModelDeformer.h"
#include "platform/render/OffscreenRenderer.h"

namespace {

constexpr const char* kModel = "01010201";

std::shared_ptr<const nk::ModelDescription> Companion() {
  static const auto model = [] {
    std::ifstream in(nk::BuiltinResources::DefaultFolder() / "Models" / (std::string(kModel) + ".nkmodel"), std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return nk::ModelBundle::Load(kModel, bytes);
  }();
  return model;
}

void Counters(benchmark::State& state, const nk::ModelDescription& model) {
  state.counters["drawables"] = static_cast<double>(model.drawables().size());
  state.counters["vertices"] = static_cast<double>(model.vertexCount());
}

// A frame of the live model: motion, overrides, expression, blink, breath, mouth, deform.
void BM_ModelFrame(benchmark::State& state) {
  nk::Log::SetMinimumLevel(nk::LogLevel::Error);
  nk::Engine engine;
  nk::GameObject& object = engine.scenes().active().CreateObject(kModel);
  nk::LayeredModel& model = nk::ModelBuilder::Build(object, Companion());
  engine.Step(1.0 / 60);
  nk::ModelParameter* angle = model.FindParameter("ParamAngleX");
  float t = 0;
  for (auto _ : state) {
    t += 1.0f / 60;
    if (angle) angle->SetValue(20 * std::sin(t));
    model.Step(1.0f / 60);
    benchmark::DoNotOptimize(model.pose().vertices.data());
  }
  Counters(state, model.description());
}

// The deformer alone, every parameter moved each frame.
void BM_Deform(benchmark::State& state) {
  const auto description = Companion();
  nk::ModelDeformer deformer(description);
  nk::ModelPose pose;
  std::vector<float> values;
  for (const auto& p : description->parameters()) values.push_back(p.defaultValue);
  float t = 0;
  for (auto _ : state) {
    t += 1.0f / 60;
    for (std::size_t i = 0; i < values.size(); ++i) {
      const auto& p = description->parameters()[i];
      values[i] = p.minimum + (p.maximum - p.minimum) * (0.5f + 0.5f * std::sin(t + static_cast<float>(i)));
    }
    deformer.Deform(values, pose);
    benchmark::DoNotOptimize(pose.vertices.data());
  }
  Counters(state, *description);
}

// The floor: one affine map over every vertex of the model.
void BM_ReferenceOneMapOverTheVertices(benchmark::State& state) {
  const auto description = Companion();
  std::vector<nk::Vec2> out(description->vertexCount());
  float t = 0;
  for (auto _ : state) {
    t += 1.0f / 60;
    const nk::Affine2 m = nk::Affine2::Rotation(t) * nk::Affine2::Scale(1.0f / 1024, -1.0f / 1024);
    std::size_t k = 0;
    for (const auto& d : description->drawables())
      for (nk::Vec2 v : d.vertices) out[k++] = m.Apply(v);
    benchmark::DoNotOptimize(out.data());
  }
  Counters(state, *description);
}

enum class Shown { InPlace, ThroughTexture };
enum class Triangles { Own, Sdl };

void DrawModel(benchmark::State& state, nk::RenderBackend backend, Shown shown, Triangles triangles = Triangles::Own) {
  nk::Log::SetMinimumLevel(nk::LogLevel::Error);
  nk::Engine engine;
  std::string error;
  auto renderer = nk::OffscreenRenderer::Create(backend, &error);
  if (!renderer) return state.SkipWithError(error.c_str());
  state.SetLabel(renderer->device().name() + (triangles == Triangles::Sdl ? ", SDL's triangles" : ""));
  renderer->canvas().SetOwnRasteriser(triangles == Triangles::Own);
  nk::Scene& scene = engine.scenes().active();
  nk::GameObject& cameraObject = scene.CreateObject("ModelCamera");
  cameraObject.transform().localPosition = {0, 59, -10};
  nk::Camera& camera = cameraObject.AddComponent<nk::Camera>();
  camera.targetTexture = std::make_shared<nk::RenderTexture>(2048, 2048, 16);
  camera.orthographicSize = 1;
  camera.cullingMask = 1u << 9;
  nk::GameObject& object = scene.CreateObject(kModel);
  object.transform().localPosition = {0, 59, 0};
  nk::LayeredModel& model = nk::ModelBuilder::Build(object, Companion());
  model.layer = 9;
  nk::GameObject& canvas = scene.CreateObject("Canvas");
  canvas.AddComponent<nk::RectTransform>();
  canvas.AddComponent<nk::CanvasScaler>();
  canvas.AddComponent<nk::Canvas>();
  nk::RectTransform& image = nk::RectTransform::CreateChild(canvas, "Image");
  image.sizeDelta = {1280, 1280};
  nk::RawImage& raw = image.gameObject().AddComponent<nk::RawImage>();
  raw.SetTexture(camera.targetTexture);
  image.gameObject().AddComponent<nk::LowerEdgeFade>();
  if (shown == Shown::ThroughTexture) raw.SetColor(nk::Color(1, 1, 1, 254.0f / 255));
  engine.Step(1.0 / 60);
  renderer->Render(engine);
  nk::ModelParameter* angle = model.FindParameter("ParamAngleX");
  float t = 0;
  for (auto _ : state) {
    t += 1.0f / 60;
    if (angle) angle->SetValue(20 * std::sin(t));
    engine.Step(1.0 / 60);
    renderer->Render(engine);
    benchmark::DoNotOptimize(renderer->ReadPixel(540, 960));
  }
  state.counters["items"] = renderer->canvas().lastStats().items;
  state.counters["Mpixels"] = static_cast<double>(renderer->canvas().lastStats().pixels) / 1e6;
}

void BM_DrawInPlaceAccelerated(benchmark::State& state) {
  DrawModel(state, nk::RenderBackend::Accelerated, Shown::InPlace);
}
void BM_DrawThroughTextureAccelerated(benchmark::State& state) {
  DrawModel(state, nk::RenderBackend::Accelerated, Shown::ThroughTexture);
}
void BM_DrawInPlaceSoftware(benchmark::State& state) { DrawModel(state, nk::RenderBackend::Software, Shown::InPlace); }
void BM_DrawThroughTextureSoftware(benchmark::State& state) {
  DrawModel(state, nk::RenderBackend::Software, Shown::ThroughTexture);
}
void BM_DrawInPlaceSoftwareSdlTriangles(benchmark::State& state) {
  DrawModel(state, nk::RenderBackend::Software, Shown::InPlace, Triangles::Sdl);
}

}  // namespace

BENCHMARK(BM_ModelFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Deform)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReferenceOneMapOverTheVertices)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawInPlaceAccelerated)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawThroughTextureAccelerated)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawInPlaceSoftware)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_DrawThroughTextureSoftware)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_DrawInPlaceSoftwareSdlTriangles)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
