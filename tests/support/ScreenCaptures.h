// The part of a front-end that answers the app's screen captures, for tests: each frame
// stepped through it is drawn offscreen after its step when something asked for the screen.
#pragma once

#include <functional>
#include <memory>

#include "platform/core/Engine.h"
#include "platform/render/OffscreenRenderer.h"

namespace nk::testing {

class ScreenCaptures {
 public:
  // Fails the test when no offscreen renderer can be had.
  ScreenCaptures();

  // One frame of dt, then the captures it asked for.
  void Step(Engine& engine, double dt = 1.0 / 60);
  // Steps so until the condition holds; false after maxFrames.
  bool StepUntil(Engine& engine, const std::function<bool()>& condition, int maxFrames = 600);
  // How many frames were drawn to answer captures.
  int answered() const { return answered_; }
  OffscreenRenderer* renderer() const { return renderer_.get(); }

 private:
  std::unique_ptr<OffscreenRenderer> renderer_;
  int answered_ = 0;
};

}  // namespace nk::testing
