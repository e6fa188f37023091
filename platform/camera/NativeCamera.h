// One camera of the plug-in as a texture: it opens the device, takes the frames the
// camera's thread hands over (FrameHandOff), converts the newest one on the engine's worker
// threads (YUV420ToRGBJob, rows in batches) and, in a later frame, puts the picture into its
// texture. At most one conversion is in flight; the main thread never waits for one, except
// when the device closes. When the app goes to the background the device is released, and
// opened (and played) again when it comes back. Main thread only, apart from the frames.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/camera/CameraBridge.h"
#include "platform/camera/ColorRGB24.h"
#include "platform/camera/FrameHandOff.h"
#include "platform/canvas/LiveTexture.h"
#include "platform/core/Engine.h"
#include "platform/rx/Observable.h"

namespace nk {

// A call the camera's state does not allow (playing a camera that cannot open, renaming an
// open one).
struct InvalidOperation : std::logic_error {
  using std::logic_error::logic_error;
};

class NativeCamera {
 public:
  enum class State { Stop = 0, Pause = 1, Play = 2 };

  explicit NativeCamera(Engine& engine);
  // Destroy().
  ~NativeCamera();
  NativeCamera(const NativeCamera&) = delete;
  NativeCamera& operator=(const NativeCamera&) = delete;

  static const std::vector<CameraDevice>& devices(Engine& engine) { return CameraBridge::Of(engine).devices(); }

  // Stores the four values, then Open().
  bool Open(const std::string& cameraName, int requestedWidth, int requestedHeight, int requestedFPS);
  // False when already open, or when the device cannot be requested or opened.
  bool Open();
  // Throws InvalidOperation when the camera is not open and cannot be opened.
  void Play();
  void Pause();
  void Stop();
  // Waits for a conversion in flight; the texture is gone afterwards.
  void Close();
  void Destroy();

  // The per-frame update while playing: finishes a conversion, starts the next.
  void Update();

  const std::string& deviceName() const { return deviceName_; }
  // Throws InvalidOperation while open.
  void SetDeviceName(std::string name);
  int requestedWidth = 0, requestedHeight = 0, requestedFPS = 0;
  // 0 while closed.
  int width() const { return width_; }
  int height() const { return height_; }
  // The sensor's and the display's rotation added, not reduced modulo 360.
  int videoRotationAngle() const { return videoRotationAngle_; }
  bool videoVerticallyMirrored() const { return false; }
  // Null while closed.
  const std::shared_ptr<LiveTexture>& texture() const { return texture_; }
  State state() const { return state_; }
  bool isOpen() const { return isOpen_; }
  bool isPlaying() const { return state_ == State::Play; }
  bool isAppPause() const { return isAppPause_; }
  bool converting() const { return conversion_ != nullptr; }
  // Pictures put into the texture, and frames refused by the conversion's bounds check.
  std::uint64_t framesShown() const { return framesShown_; }
  std::uint64_t badFrames() const { return handOff_->badFrames() + badConversions_; }
  const FrameHandOff& handOff() const { return *handOff_; }

 private:
  struct Conversion;
  void OnPause(bool paused);
  void StartConversion(FrameHandOff::Frame frame);

  Engine& engine_;
  std::unique_ptr<CameraObjectPort> camera_;
  std::shared_ptr<FrameHandOff> handOff_ = std::make_shared<FrameHandOff>();
  bool isOpen_ = false;
  State state_ = State::Stop;
  bool isAppPause_ = false;
  int cameraRotaion_ = 0;
  int prevDeviceRotation_ = 0;
  Subscription updateDisposable_, onAppPauseDisposable_, onAppFocusDisposable_;
  std::shared_ptr<Conversion> conversion_;
  FrameHandOff::Frame spare_;
  std::string deviceName_;
  int width_ = 0, height_ = 0;
  int videoRotationAngle_ = 0;
  std::shared_ptr<LiveTexture> texture_;
  std::uint64_t framesShown_ = 0;
  std::uint64_t badConversions_ = 0;
};

}  // namespace nk
