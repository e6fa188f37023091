// Runs the app in a desktop window: portrait, at the canvas's reference resolution scaled
// to fit the display. The mouse is the touch (press, drag, release; the wheel scrolls),
// the keyboard and the desktop's input method type into the focused input field, and the
// loop is paced to the display (or 60 Hz), sleeping until the next frame is due and
// drawing only what changed. Closing the window sends the app to the background first (the
// app saves what it saves on pause), then ends it.
#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Math.h"

namespace nk {

class App;
class CanvasRenderer;
class RenderDevice;
class RenderTarget;

class WindowDriver {
 public:
  static constexpr double kDefaultFrameSeconds = 1.0 / 60;
  // Screen pixels one notch of the mouse wheel scrolls.
  static constexpr float kWheelPixels = 60;
  // At most this share of the display's usable height (and width).
  static constexpr float kDisplayShare = 0.9f;
  // A moving companion is drawn again once a vertex has moved a pixel from where it was
  // drawn, and its blink, breath and talking mouth at most 30 times a second, the rate
  // drawn animation keeps them smooth at; carried by a screen moving more than 8 pixels a
  // frame, it goes with it every frame (see CanvasRenderer::SetModelMotion).
  static constexpr float kModelStepPixels = 1;
  static constexpr float kModelFastPixels = 8;
  static constexpr float kModelSlowPerSecond = 30;

  // True when a desktop session is there to open a window on (an X or Wayland display).
  static bool DisplayPresent();
  // Null, with the reason in error, when no window can be opened.
  static std::unique_ptr<WindowDriver> Open(App& app, std::string* error = nullptr);
  ~WindowDriver();
  WindowDriver(const WindowDriver&) = delete;
  WindowDriver& operator=(const WindowDriver&) = delete;

  // Runs until the window closes or the app quits; returns the exit status.
  int Run();

  // One turn of the loop: the frame's step, drawing and presenting, in wall seconds and in
  // the process's CPU seconds (the GPU driver's threads too), whether it presented, and the
  // window pixels it drew again.
  struct FrameTiming {
    double wallSeconds = 0;
    double cpuSeconds = 0;
    bool presented = false;
    std::int64_t pixels = 0;
  };
  // Called after every turn of the loop on the main thread, for measuring; it may act on
  // the app as a user would (change scenes, quit).
  std::function<void(const FrameTiming&)> onFrame;

 private:
  explicit WindowDriver(App& app);
  bool Start(std::string* error);
  // Handles one event; false when it ends the run.
  bool Handle(const SDL_Event& event);
  // Matches the screen and the target to the window's pixels.
  void Resize();
  // Starts or stops the desktop's text input with the focus of input fields.
  void FollowTextInput();
  Vec2 ToScreen(int x, int y) const;
  void Present();
  // Answers the screen captures asked for in the frame just drawn with its pixels.
  void AnswerScreenCaptures();
  void Finish();

  App& app_;
  SDL_Window* window_ = nullptr;
  bool videoStarted_ = false;
  std::unique_ptr<RenderDevice> device_;
  std::unique_ptr<CanvasRenderer> canvas_;
  std::unique_ptr<RenderTarget> target_;
  double frameSeconds_ = kDefaultFrameSeconds;
  bool pointerDown_ = false;
  bool typing_ = false;
  bool composing_ = false;
  bool exposed_ = true;
  Vec2 lastPointer_;
};

}  // namespace nk
