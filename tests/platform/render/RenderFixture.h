// A small screen drawn offscreen with the software renderer, for the rendering tests: root
// canvases at one UI unit a pixel, children placed by centre and size (relative to the
// parent's centre, y upward), and probes of single pixels.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasScaler.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Screen.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/render/OffscreenRenderer.h"
#include "tests/support/CanvasFixture.h"
#include "tests/support/GoldenImage.h"

namespace nk::test {

class RenderFixture : public ::testing::Test {
 protected:
  static constexpr int kWidth = 96;
  static constexpr int kHeight = 128;

  void SetUp() override {
    Screen::Of(engine).SetSize(kWidth, kHeight);
    std::string error;
    renderer = OffscreenRenderer::Create(RenderBackend::Software, &error);
    ASSERT_TRUE(renderer) << error;
  }

  RectTransform& AddCanvas(const std::string& name, int sortingOrder = 0) {
    RectTransform& rt = MakeCanvas(engine, name, sortingOrder);
    auto* scaler = rt.gameObject().GetComponent<CanvasScaler>();
    scaler->uiScaleMode = ScaleMode::ConstantPixelSize;
    return rt;
  }
  static Image& Box(RectTransform& parent, const std::string& name, Vec2 center, Vec2 size, Color colour) {
    Image& image = MakeImage(parent.gameObject(), name, center, size);
    image.SetColor(colour);
    return image;
  }

  // Steps a frame and draws it.
  Bitmap Frame() {
    engine.Step(1.0 / 60);
    return renderer->Capture(engine);
  }
  // The pixel at a screen point counted from the bottom-left corner, as the canvas counts.
  static Rgba8 At(const Bitmap& b, int x, int y) { return b.At(x, b.height() - 1 - y); }

  Engine engine;
  std::unique_ptr<OffscreenRenderer> renderer;
};

inline constexpr const char* kGoldenFolder = "tests/platform/render";

// Channels within a small distance of the expected ones.
MATCHER_P(NearColour, expected, "") {
  const Rgba8 e = expected;
  auto near = [](int a, int b) { return std::abs(a - b) <= 3; };
  *result_listener << "is (" << int(arg.r) << "," << int(arg.g) << "," << int(arg.b) << "," << int(arg.a) << ")";
  return near(arg.r, e.r) && near(arg.g, e.g) && near(arg.b, e.b) && near(arg.a, e.a);
}

}  // namespace nk::test
