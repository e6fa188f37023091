/*
 * Steps an engine one frame, then answers the captures that frame left pending by drawing the
 * engine offscreen with a software renderer.
 */
#include "tests/support/ScreenCaptures.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/canvas/ScreenCapture.h"

namespace nk::testing {

ScreenCaptures::ScreenCaptures() {
  std::string error;
  renderer_ = OffscreenRenderer::Create(RenderBackend::Software, &error);
  if (!renderer_) ADD_FAILURE() << "no offscreen renderer: " << error;
}

void ScreenCaptures::Step(Engine& engine, double dt) {
  engine.Step(dt);
  ScreenCapture& capture = ScreenCapture::Of(engine);
  if (!capture.HasPending()) return;
  // With no renderer the captures are refused instead of left pending, and answered_ stays as it
  // was.
  if (!renderer_) return capture.Refuse();
  ++answered_;
  capture.AnswerPending([&] { return renderer_->Capture(engine); });
}

// The condition is tested before each step, so one that already holds costs no frame.
bool ScreenCaptures::StepUntil(Engine& engine, const std::function<bool()>& condition, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (condition()) return true;
    Step(engine);
  }
  return condition();
}

}  // namespace nk::testing
