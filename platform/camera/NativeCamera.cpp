/*
 * Drives a camera object through open, play, pause, stop and close, and turns its frames into
 * pictures. Play subscribes Update to the engine's updates; Update first collects a finished
 * conversion, then takes the newest frame from the hand-off and submits it to the worker pool. A
 * Conversion is shared by the main thread and its job, and its finished flag tells the main thread
 * when the results may be read. Close stops the device before it waits for the job and lets go of
 * the texture.
 */
#include "platform/camera/NativeCamera.h"

#include <condition_variable>
#include <mutex>

#include "platform/camera/YUV420ToRGBJob.h"
#include "platform/canvas/PixelTexture.h"
#include "platform/core/Log.h"
#include "platform/rx/Rx.h"

namespace nk {

// A conversion handed to the workers: the frame's bytes and the picture it becomes live
// here until the main thread takes the result.
struct NativeCamera::Conversion {
  FrameHandOff::Frame frame;
  int width = 0, height = 0;
  std::vector<ColorRGB24> decodeColor;
  std::shared_ptr<PixelTexture> picture;
  bool fits = false;
  std::mutex mutex;
  std::condition_variable ended;
  bool done = false;
  std::atomic<bool> finished{false};

  void Run(WorkerPool& pool) {
    decodeColor.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), ColorRGB24{});
    YUV420ToRGBJob job{frame.bytes, decodeColor, width, height, frame.yRowStride, frame.uvRowStride, frame.pixelStride};
    fits = job.Run(pool);
    if (fits) {
      // The texture rows count from the top: the conversion's last row is the picture's first.
      PixelBytes rgba(decodeColor.size() * 4);
      // With height 4, picture row 0 reads decoded row 3. Each row writes its own range of rgba,
      // so the rows need no lock.
      pool.ParallelFor(static_cast<std::size_t>(height), [&](std::size_t row) {
        const ColorRGB24* in = decodeColor.data() + (static_cast<std::size_t>(height) - 1 - row) * static_cast<std::size_t>(width);
        std::uint8_t* out = rgba.data() + row * static_cast<std::size_t>(width) * 4;
        for (int x = 0; x < width; ++x, ++in, out += 4) {
          out[0] = in->r;
          out[1] = in->g;
          out[2] = in->b;
          out[3] = 255;
        }
      });
      picture = std::make_shared<PixelTexture>("camera", width, height, std::move(rgba));
    }
    // fits and picture are complete before either flag is set. done serves Wait, which sleeps on
    // the condition variable; finished lets Update poll without the lock, its release store paired
    // with the acquire load there.
    std::lock_guard lock(mutex);
    done = true;
    finished.store(true, std::memory_order_release);
    ended.notify_all();
  }
  void Wait() {
    std::unique_lock lock(mutex);
    ended.wait(lock, [this] { return done; });
  }
};

NativeCamera::NativeCamera(Engine& engine) : engine_(engine), camera_(CameraBridge::Of(engine).port().NewCamera()) {
  // The entry holds the hand-off weakly: a frame after this object is gone reaches nothing.
  camera_->RegisterImageDataCallback([handOff = std::weak_ptr<FrameHandOff>(handOff_)](
                                         const std::uint8_t* frame, std::int32_t size, std::int32_t yRowStride,
                                         std::int32_t uvRowStride, std::int32_t uvPixelStride) {
    // A negative size would become a huge length in the cast to size_t.
    if (!frame || size < 0) return;
    FrameHandOff::DeliverTo(handOff, {frame, static_cast<std::size_t>(size)}, yRowStride, uvRowStride, uvPixelStride);
  });
}

NativeCamera::~NativeCamera() { Destroy(); }

bool NativeCamera::Open(const std::string& cameraName, int width, int height, int fps) {
  deviceName_ = cameraName;
  requestedWidth = width;
  requestedHeight = height;
  requestedFPS = fps;
  return Open();
}

bool NativeCamera::Open() {
  if (isOpen_ || !camera_) return false;
  CameraPluginPort& plugin = CameraBridge::Of(engine_).port();
  prevDeviceRotation_ = plugin.GetDeviceRotation();
  cameraRotaion_ = plugin.GetCameraRotation(deviceName_);
  videoRotationAngle_ = cameraRotaion_ + prevDeviceRotation_;
  // Asked by longer and shorter side, so 720x1280 and 1280x720 make the same request.
  if (!camera_->Request(deviceName_, std::max(requestedWidth, requestedHeight), std::min(requestedWidth, requestedHeight),
                        requestedFPS))
    return false;
  if (!camera_->Open()) return false;
  width_ = camera_->GetWidth();
  height_ = camera_->GetHeight();
  if (width_ <= 0 || height_ <= 0 || width_ > PixelTexture::kMaxSide || height_ > PixelTexture::kMaxSide) {
    Log::Warning("NativeCamera: {} gives frames of {}x{}", deviceName_, width_, height_);
    camera_->Close();
    width_ = height_ = 0;
    return false;
  }
  // Black until the first frame.
  texture_ = std::make_shared<LiveTexture>("camera", width_, height_);
  texture_->SetFrame(std::make_shared<PixelTexture>("camera", Bitmap(width_, height_, Rgba8{0, 0, 0, 255})));
  handOff_->Open(width_, height_);
  isOpen_ = true;
  return true;
}

void NativeCamera::Play() {
  if (state_ == State::Play) return;
  if (!isOpen_ && !Open()) throw InvalidOperation("the camera " + deviceName_ + " cannot be opened");
  camera_->Play();
  updateDisposable_ = Rx::EveryUpdate(engine_).Subscribe([this](std::int64_t) { Update(); });
  onAppPauseDisposable_ = Rx::OnApplicationPause(engine_).Subscribe([this](bool paused) { OnPause(paused); });
  onAppFocusDisposable_ = Rx::OnApplicationFocus(engine_).Subscribe([](bool) {});
  state_ = State::Play;
}

void NativeCamera::Pause() {
  if (state_ != State::Play) return;
  camera_->Pause();
  state_ = State::Pause;
}

void NativeCamera::Stop() {
  // The device stays open and the texture keeps its last picture, so Play can resume without Open.
  // A conversion in flight is left for a later Update or for Close.
  if (state_ == State::Stop) return;
  updateDisposable_.Disconnect();
  onAppPauseDisposable_.Disconnect();
  onAppFocusDisposable_.Disconnect();
  camera_->Stop();
  state_ = State::Stop;
}

void NativeCamera::Close() {
  if (!isOpen_) return;
  if (state_ != State::Stop) Stop();
  camera_->Close();
  // The picture of a conversion still in flight is discarded. A caller that kept the texture's
  // pointer holds an object this camera no longer updates, as the next Open makes a new one.
  if (conversion_) conversion_->Wait();
  conversion_.reset();
  texture_.reset();
  handOff_->Close();
  spare_ = {};
  width_ = height_ = 0;
  isOpen_ = false;
}

void NativeCamera::Destroy() {
  if (!camera_) return;
  if (isOpen_) Close();
  // By the port's rule this waits out a call of the old entry before the object goes. With camera_
  // null afterwards, Open returns false and Play throws.
  camera_->RegisterImageDataCallback({});
  camera_.reset();
}

void NativeCamera::SetDeviceName(std::string name) {
  if (isOpen_) throw InvalidOperation("the device of an open camera cannot change");
  deviceName_ = std::move(name);
}

void NativeCamera::Update() {
  if (!isOpen_) return;
  CameraPluginPort& plugin = CameraBridge::Of(engine_).port();
  // Only the display's rotation is polled; the sensor's is the value read in Open. With the sensor
  // at 90, a display going from 0 to 90 changes the angle from 90 to 180.
  if (const int rotation = plugin.GetDeviceRotation(); rotation != prevDeviceRotation_) {
    videoRotationAngle_ = cameraRotaion_ + rotation;
    prevDeviceRotation_ = rotation;
  }
  if (conversion_) {
    // Newer frames replace each other in the hand-off meanwhile, so a slow conversion skips frames
    // instead of building a backlog.
    if (!conversion_->finished.load(std::memory_order_acquire)) return;
    if (conversion_->fits) {
      texture_->SetFrame(std::move(conversion_->picture));
      ++framesShown_;
    } else {
      ++badConversions_;
    }
    // The buffer goes round: from the finished conversion to spare_, then into a slot through
    // TakeNewest's swap.
    spare_.bytes = std::move(conversion_->frame.bytes);
    conversion_.reset();
  }
  FrameHandOff::Frame frame;
  frame.bytes = std::move(spare_.bytes);
  if (!handOff_->TakeNewest(frame)) {
    spare_.bytes = std::move(frame.bytes);
    return;
  }
  StartConversion(std::move(frame));
}

void NativeCamera::StartConversion(FrameHandOff::Frame frame) {
  auto conversion = std::make_shared<Conversion>();
  conversion->frame = std::move(frame);
  conversion->width = width_;
  conversion->height = height_;
  conversion_ = conversion;
  const std::shared_ptr<std::atomic<int>>& running = engine_.workersRunning();
  // Counted before Submit, so a job still waiting in the pool is included; Release takes it off
  // when the job's body ends.
  running->fetch_add(1);
  WorkerPool& pool = engine_.workers();
  // The job holds its own shared_ptr because it still touches the mutex and condition variable
  // after finished is set, when Update may already have dropped conversion_.
  pool.Submit([conversion, running, &pool] {
    struct Release {
      const std::shared_ptr<std::atomic<int>>& counter;
      ~Release() { counter->fetch_sub(1); }
    } release{running};
    conversion->Run(pool);
  });
}

void NativeCamera::OnPause(bool paused) {
  if (state_ == State::Stop) return;
  if (paused) {
    if (isAppPause_) return;
    camera_->Close();
    isAppPause_ = true;
    return;
  }
  if (!isAppPause_) return;
  // Reopened without a new Request and with the earlier frame size; a camera that was paused is
  // opened but not played.
  if (camera_->Open() && state_ == State::Play) camera_->Play();
  isAppPause_ = false;
}

}  // namespace nk
