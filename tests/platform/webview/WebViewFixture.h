// A web view on a small screen drawn offscreen, with pages served by a local HTTP server
// on 127.0.0.1 (an allowed host): one CSS pixel a screen pixel, the view filling the screen.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/canvas/CanvasScaler.h"
#include "platform/canvas/Screen.h"
#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/render/OffscreenRenderer.h"
#include "platform/webview/WebView.h"
#include "platform/webview/WebViewService.h"
#include "tests/support/CanvasFixture.h"
#include "tests/support/GoldenImage.h"
#include "tests/support/Stepping.h"
#include "tests/support/TestServer.h"

namespace nk::test {

inline constexpr const char* kWebGoldenFolder = "tests/platform/webview";

class WebViewFixture : public ::testing::Test {
 protected:
  static constexpr int kWidth = 360;
  static constexpr int kHeight = 480;

  void SetUp() override {
    Screen::Of(engine).SetSize(kWidth, kHeight);
    Configure(Settings());
    RectTransform& canvas = MakeCanvas(engine, "Canvas");
    canvas.gameObject().GetComponent<CanvasScaler>()->uiScaleMode = ScaleMode::ConstantPixelSize;
    RectTransform& rt = RectTransform::CreateChild(canvas.gameObject(), "WebView");
    view = &rt.gameObject().AddComponent<WebView>();
    view->SetFrame(Rect(-kWidth / 2.0f, -kHeight / 2.0f, kWidth, kHeight));
    engine.Step(testing::kFrame);
  }

  // The defaults, on the test server's host at one canvas unit a CSS pixel.
  static WebViewSettings Settings() {
    WebViewSettings settings;
    settings.allowedHosts = {"127.0.0.1"};
    settings.pixelRatio = 1;
    return settings;
  }
  void Configure(WebViewSettings settings) {
    settings.http = server.ClientOptions();
    WebViewService::Of(engine).Configure(std::move(settings));
  }

  // A page under /content/ of the server, and its address.
  std::string Serve(const std::string& file, std::string_view body) {
    server.WriteContent(file, body);
    return server.ContentUrl(file);
  }

  // Steps until the view has shown what it was asked for and its pictures are in.
  bool Settle(double seconds = 10) {
    return testing::StepUntilReal(engine, [&] { return !view->loading(); }, seconds) &&
           (engine.Step(testing::kFrame), true);
  }

  // A press, moves and a release of one finger, a frame each.
  void Drag(Vec2 from, Vec2 to, int steps = 6) {
    InputSystem& input = InputSystem::Of(engine);
    input.Press(0, from);
    engine.Step(testing::kFrame);
    for (int i = 1; i <= steps; ++i) {
      input.Move(0, Vec2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
      engine.Step(testing::kFrame);
    }
    input.Release(0);
    engine.Step(testing::kFrame);
  }
  // A tap on the screen point: press, then release a frame later.
  void TapAt(Vec2 point) {
    InputSystem& input = InputSystem::Of(engine);
    input.Press(0, point);
    engine.Step(testing::kFrame);
    input.Release(0);
    engine.Step(testing::kFrame);
  }

  Bitmap Capture() {
    if (!renderer) {
      std::string error;
      renderer = OffscreenRenderer::Create(RenderBackend::Software, &error);
      EXPECT_TRUE(renderer) << error;
    }
    engine.Step(testing::kFrame);
    return renderer->Capture(engine);
  }

  testing::TestServer server{testing::TestServer::Transport::Http};
  Engine engine;
  WebView* view = nullptr;
  std::unique_ptr<OffscreenRenderer> renderer;
};

}  // namespace nk::test
