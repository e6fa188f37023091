/*
 * Opens a desktop window, turns its events into touches and typed text for the engine, and draws
 * the engine's canvas into it until the run ends. Start builds a chain in which each part needs
 * the one before: SDL video, window, device, canvas renderer, target; the destructor takes it down
 * from the other end. In Run, a turn handles the waiting events, steps the engine, draws the
 * canvas into the off-screen target and copies that to the window. The flag exposed_ links the
 * event side to the drawing side: it forces a copy when the canvas itself has nothing new.
 */
#include "app/driver/WindowDriver.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>

#include "app/App.h"
#include "app/driver/SdlClipboard.h"
#include "platform/canvas/CanvasScaler.h"
#include "platform/canvas/ExecuteEvents.h"
#include "platform/canvas/InputField.h"
#include "platform/canvas/Screen.h"
#include "platform/canvas/ScreenCapture.h"
#include "platform/canvas/Selection.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/device/Clipboard.h"
#include "platform/input/InputSystem.h"
#include "platform/render/CanvasRenderer.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/RenderTarget.h"

namespace nk {

namespace {

// The mouse is one finger, so press, move and release must carry the same pointer id.
constexpr int kTouchPointer = 0;
// Longer frames (a stop in a debugger, a suspended laptop) count as this long.
constexpr double kMaxFrameSeconds = 0.25;
// Work that may still run when the window closes gets this long to end.
constexpr double kShutdownWaitSeconds = 5;

// A variable that is set but empty counts as not set.
bool Set(const char* name) {
  const char* value = std::getenv(name);
  return value && *value;
}

// CPU time summed over the process's threads, so the difference between two readings can exceed
// the wall time between them.
double ProcessCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

}  // namespace

// Looks at the environment alone; whether the display can really be used shows only when Start
// initializes SDL.
bool WindowDriver::DisplayPresent() { return Set("DISPLAY") || Set("WAYLAND_DISPLAY"); }

// When Start fails halfway, the returning unique_ptr destroys the driver, and the destructor
// undoes the steps that were done.
std::unique_ptr<WindowDriver> WindowDriver::Open(App& app, std::string* error) {
  std::unique_ptr<WindowDriver> driver(new WindowDriver(app));
  if (!driver->Start(error)) return nullptr;
  return driver;
}

WindowDriver::WindowDriver(App& app) : app_(app) {}

// Must also work after a partial Start, hence the null and flag checks. The target and the canvas
// were made with the device's renderer and go before it; the device draws into the window and goes
// before that.
WindowDriver::~WindowDriver() {
  if (typing_) SDL_StopTextInput();
  target_.reset();
  canvas_.reset();
  device_.reset();
  if (window_) SDL_DestroyWindow(window_);
  if (videoStarted_) {
    // The SDL clipboard needs the video subsystem, so the engine gets another port before video
    // ends. This uses the app, which must therefore outlive the driver.
    Clipboard::Of(app_.engine()).SetPort(std::make_unique<RecordingClipboard>());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
}

bool WindowDriver::Start(std::string* error) {
  // Gives back false so that a failing step can report and return in one statement; the caller may
  // pass no error string.
  auto fail = [&](std::string reason) {
    if (error) *error = std::move(reason);
    return false;
  };
  if (!DisplayPresent()) return fail("no display (neither DISPLAY nor WAYLAND_DISPLAY is set)");
  // The input method draws its own candidate window; text reaches the app when committed.
  SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
  // Handle reads the mouse events themselves as touches, so SDL need not make touch events from
  // them as well.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // A desktop's drivers only: SDL would otherwise fall through to one that shows nothing.
  if (!SDL_GetHint(SDL_HINT_VIDEODRIVER)) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail(std::string("no display: ") + SDL_GetError());
  // Set as soon as video runs, so that any later failure in here still shuts it down.
  videoStarted_ = true;
  // Copied texts go to the desktop's clipboard while the window is there.
  Clipboard::Of(app_.engine()).SetPort(std::make_unique<SdlClipboard>());
  // The hint may already name another driver, for example through SDL's environment variable. Such
  // a driver can start well and still show nothing, so the one that really runs is checked.
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if (driver != "x11" && driver != "wayland") return fail("no display (only SDL's \"" + driver + "\" video driver starts)");

  // Portrait at the reference resolution, as large as the display allows.
  const Vec2 reference = CanvasScaler::kDefaultReferenceResolution;
  // Starts as the reference size, which stays in use if the display's bounds cannot be read.
  SDL_Rect usable{0, 0, static_cast<int>(reference.x), static_cast<int>(reference.y)};
  SDL_GetDisplayUsableBounds(0, &usable);
  // The tighter side decides, and 1 keeps the window from growing past the reference. For a
  // reference of 1080x1920 and 2560x1280 usable, the width allows 2.13 and the height 0.6, which
  // gives a window of 648x1152.
  const float scale = std::min({1.0f, usable.w * kDisplayShare / reference.x, usable.h * kDisplayShare / reference.y});
  const int width = std::max(1, static_cast<int>(std::lround(reference.x * scale)));
  const int height = std::max(1, static_cast<int>(std::lround(reference.y * scale)));
  window_ = SDL_CreateWindow("ぬくりん", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) return fail(std::string("cannot open a window: ") + SDL_GetError());
  // The two Create calls receive error themselves, so their failures return directly, without a
  // second reason written over it.
  device_ = RenderDevice::CreateForWindow(window_, error);
  if (!device_) return false;
  canvas_ = CanvasRenderer::Create(device_->renderer(), error);
  if (!canvas_) return false;
  canvas_->SetModelMotion({kModelStepPixels, kModelFastPixels, kModelSlowPerSecond});
  // The window's renderer is the only one that draws in its process: the models' atlases
  // need no copy in memory once they are on the GPU.
  canvas_->SetDropsUploadedPixels(true);
  // A rate of 0 means that the display does not tell; the default frame time then stays. At 144 Hz
  // a frame is about 6.9 ms.
  SDL_DisplayMode mode;
  if (SDL_GetWindowDisplayMode(window_, &mode) == 0 && mode.refresh_rate > 0) frameSeconds_ = 1.0 / mode.refresh_rate;
  // Makes the first target, so it has to come after the device. No target afterwards means an
  // empty output size or a failed creation.
  Resize();
  if (!target_) return fail(std::string("cannot draw into the window: ") + SDL_GetError());
  Log::Info("Window {}x{} ({} renderer), frames of {:.1f} ms", width, height, device_->name(), frameSeconds_ * 1000);
  return true;
}

void WindowDriver::Resize() {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(device_->renderer(), &w, &h);
  // An empty size, or a failed query that leaves the zeros, keeps the previous screen size and
  // target.
  if (w <= 0 || h <= 0) return;
  Screen::Of(app_.engine()).SetSize(w, h);
  if (target_ && target_->width() == w && target_->height() == h) return;
  // The old target is freed first, so the two are not held at once. If creation fails, target_
  // stays null: Run then skips drawing and captures are refused.
  target_.reset();
  target_ = RenderTarget::Create(device_->renderer(), w, h);
  exposed_ = true;
}

// Takes the middle of the point, hence the 0.5. With a window of 540x960 points and a screen of
// 1080x1920 pixels, (0, 0) becomes (1, 1919).
Vec2 WindowDriver::ToScreen(int x, int y) const {
  // Window points to drawable pixels (they differ on high-density displays), y upward.
  int ww = 1, wh = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  const Screen& screen = Screen::Of(app_.engine());
  const float sx = static_cast<float>(screen.width()) / static_cast<float>(std::max(ww, 1));
  const float sy = static_cast<float>(screen.height()) / static_cast<float>(std::max(wh, 1));
  return {(static_cast<float>(x) + 0.5f) * sx, static_cast<float>(screen.height()) - (static_cast<float>(y) + 0.5f) * sy};
}

bool WindowDriver::Handle(const SDL_Event& event) {
  Engine& engine = app_.engine();
  InputSystem& input = InputSystem::Of(engine);
  switch (event.type) {
    case SDL_QUIT:
      return false;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          return false;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          Resize();
          break;
        case SDL_WINDOWEVENT_EXPOSED:
          exposed_ = true;
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
          engine.SetPaused(true);
          break;
        case SDL_WINDOWEVENT_RESTORED:
          engine.SetPaused(false);
          exposed_ = true;
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          engine.SetFocused(true);
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          engine.SetFocused(false);
          break;
        default:
          break;
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
      // A second press while the pointer is down is ignored, as is a release without a press, so
      // Press and Release alternate.
      if (event.button.button != SDL_BUTTON_LEFT || pointerDown_) break;
      pointerDown_ = true;
      lastPointer_ = ToScreen(event.button.x, event.button.y);
      input.Press(kTouchPointer, lastPointer_);
      break;
    case SDL_MOUSEMOTION:
      // Kept without a button held too, since a wheel event scrolls at this position.
      lastPointer_ = ToScreen(event.motion.x, event.motion.y);
      if (pointerDown_) input.Move(kTouchPointer, lastPointer_);
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT || !pointerDown_) break;
      pointerDown_ = false;
      // Brings the pointer to where the button came up before it is released there.
      input.Move(kTouchPointer, ToScreen(event.button.x, event.button.y));
      input.Release(kTouchPointer);
      break;
    case SDL_MOUSEWHEEL: {
      // A flipped wheel reports its amounts with the opposite sign; this turns them back. Half a
      // notch, 0.5, scrolls 30 pixels.
      const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      input.Scroll(lastPointer_, Vec2(event.wheel.preciseX, event.wheel.preciseY) * (kWheelPixels * flip));
      break;
    }
    case SDL_TEXTEDITING:
      // The input method is composing; its keys are not the field's until it commits.
      composing_ = event.edit.text[0] != '\0';
      break;
    case SDL_TEXTINPUT:
      composing_ = false;
      if (InputField* field = InputField::Focused(engine)) field->Type(event.text.text);
      break;
    // Characters arrive as SDL_TEXTINPUT; here come just the keys that carry no text. During
    // composition Backspace and Enter belong to the input method, so the field must not see them.
    case SDL_KEYDOWN: {
      InputField* field = InputField::Focused(engine);
      if (!field || composing_) break;
      if (event.key.keysym.sym == SDLK_BACKSPACE) field->Backspace();
      if (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER) {
        BaseEventData data;
        ExecuteEvents::Execute(&field->gameObject(), HandlerRole::Submit, data);
      }
      break;
    }
    default:
      break;
  }
  return true;
}

// Acts only when focus and typing_ disagree, so calling it every turn costs little.
void WindowDriver::FollowTextInput() {
  InputField* field = InputField::Focused(app_.engine());
  if (field && !typing_) {
    // The input method's window goes beside the field.
    const Rect r = RectTransform::Require(field->gameObject()).ScreenRect();
    const Screen& screen = Screen::Of(app_.engine());
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    const float toPoints = static_cast<float>(ww) / static_cast<float>(std::max(screen.width(), 1));
    // The field's rectangle counts y from the bottom, SDL's from the top. At 0.5 points a pixel on
    // a 1920 high screen, a field at y 800 and 120 high gets (1920 - 800 - 120) * 0.5 = 500.
    SDL_Rect rect{static_cast<int>(r.x * toPoints),
                  static_cast<int>((static_cast<float>(screen.height()) - r.y - r.height) * toPoints),
                  static_cast<int>(r.width * toPoints), static_cast<int>(r.height * toPoints)};
    SDL_SetTextInputRect(&rect);
    SDL_StartTextInput();
    typing_ = true;
  } else if (!field && typing_) {
    SDL_StopTextInput();
    typing_ = false;
    // A composition cut off here may bring no commit; left true, the flag would keep keys from the
    // next field.
    composing_ = false;
  }
}

void WindowDriver::AnswerScreenCaptures() {
  ScreenCapture& capture = ScreenCapture::Of(app_.engine());
  if (!capture.HasPending()) return;
  if (!target_) return capture.Refuse();
  capture.AnswerPending([this] {
    Bitmap frame = target_->ReadPixels();
    // The screen is opaque; SDL's blending can leave its alpha a step short of full.
    for (std::size_t i = 3; i < frame.byteSize(); i += 4) frame.data()[i] = 255;
    return frame;
  });
}

// Needs a target, which Run checks. The whole target is copied even if little was redrawn, because
// the window's back buffer need not keep its content after a present. Blending is off so that the
// pixels replace what is there, and is set back afterwards.
void WindowDriver::Present() {
  SDL_Renderer* renderer = device_->renderer();
  SDL_SetRenderTarget(renderer, nullptr);
  SDL_SetTextureBlendMode(target_->texture(), SDL_BLENDMODE_NONE);
  SDL_RenderCopy(renderer, target_->texture(), nullptr, nullptr);
  SDL_SetTextureBlendMode(target_->texture(), SDL_BLENDMODE_BLEND);
  SDL_RenderPresent(renderer);
}

int WindowDriver::Run() {
  Engine& engine = app_.engine();
  // Text input is started only while a field has the focus.
  SDL_StopTextInput();
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  auto now = [&] { return static_cast<double>(SDL_GetPerformanceCounter()) / frequency; };
  double last = now();
  bool running = true;
  while (running) {
    SDL_Event event;
    while (running && SDL_PollEvent(&event)) running = Handle(event);
    if (!running) break;
    const double start = now();
    const double cpuStart = onFrame ? ProcessCpuSeconds() : 0;
    // After a stop of 3 seconds the engine still advances by 0.25.
    engine.Step(std::clamp(start - last, 0.0, kMaxFrameSeconds));
    // Measured from start to start, so the time this turn takes counts in the next step.
    last = start;
    if (engine.quitRequested()) break;
    FollowTextInput();
    bool presented = false;
    // Render stands first because || would skip it whenever exposed_ is true, and the target would
    // then be shown without the latest changes.
    if (target_ && (canvas_->Render(engine, *target_) || exposed_)) {
      exposed_ = false;
      Present();
      presented = true;
    }
    AnswerScreenCaptures();
    // Reported before the sleep, so waiting does not count as work.
    if (onFrame) onFrame(FrameTiming{now() - start, ProcessCpuSeconds() - cpuStart, presented, canvas_->lastStats().pixels});
    // Asleep until the next frame is due, or an event comes first.
    const double remaining = last + frameSeconds_ - now();
    // The null event leaves the event that wakes it in the queue for the next poll. With 12.5 ms
    // remaining it waits at most 12; a millisecond or less is not slept.
    if (remaining > 0.001) SDL_WaitEventTimeout(nullptr, static_cast<int>(remaining * 1000));
  }
  Finish();
  return 0;
}

// Both ways out of the loop end here. The step of zero seconds runs the engine once more after the
// pause without moving its time; workers still busy after the wait are logged, and closing goes
// on.
void WindowDriver::Finish() {
  Engine& engine = app_.engine();
  // As a phone app going away: the focus lost and paused first, so what is saved then is saved.
  engine.SetFocused(false);
  engine.SetPaused(true);
  engine.Step(0);
  if (!engine.WaitForWorkers(kShutdownWaitSeconds)) Log::Warning("Window closed while work was still running");
  Log::Info("Window closed");
}

}  // namespace nk
