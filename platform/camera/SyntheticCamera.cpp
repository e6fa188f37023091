/*
 * Provides camera objects whose frames are painted by arithmetic: a tiled wall under a moving
 * lamp, with bubbles. Each camera's state lives in an Object, owned through its SyntheticObject
 * and listed weakly by the plug-in. After Request, Open and Play, a paced camera delivers from its
 * own thread; DeliverFrame and DeliverRaw push a frame to the playing cameras on the caller's
 * thread. Both paths call the entry under the Object's mutex, so deliveries to one camera never
 * overlap.
 */
#include "platform/camera/SyntheticCamera.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <thread>

namespace nk {
namespace {

// For v of 0 or more: AlignUp(100, 64) is 163 / 64 * 64 = 128, and 1280 stays 1280.
int AlignUp(int v, int to) { return (v + to - 1) / to * to; }

// Clamped first, because converting a float outside the byte's range is undefined; the fraction is
// then cut off.
std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 255.0f)); }

struct Rgb {
  float r, g, b;
};

// Full-range BT.601, as the conversion reads it.
void ToYuv(Rgb c, std::uint8_t& y, std::uint8_t& u, std::uint8_t& v) {
  y = Byte(0.299f * c.r + 0.587f * c.g + 0.114f * c.b);
  // The colour weights of u, and those of v, sum to zero, so a grey lands at about 128 in both.
  u = Byte(128.0f - 0.168736f * c.r - 0.331264f * c.g + 0.5f * c.b);
  v = Byte(128.0f + 0.5f * c.r - 0.418688f * c.g - 0.081312f * c.b);
}

// The wall's own colour at (x, y): cream glazed tiles, each a shade apart, and grout.
Rgb WallAt(int x, int y, int tile) {
  const int groutWidth = std::max(1, tile / 24);
  if ((x % tile) < groutWidth || (y % tile) < groutWidth) return {196, 180, 160};
  // The shade runs from -5 to 5 and depends only on the tile's column and row, so a tile keeps it
  // from frame to frame. Column 1, row 2 gives (7 + 26) * 37 % 11 = 0, hence -5.
  const float shade = static_cast<float>((((x / tile) * 7 + (y / tile) * 13) * 37) % 11) - 5.0f;
  return {238 + shade, 226 + shade, 206 + shade * 0.5f};
}

}  // namespace

struct SyntheticCameraPlugin::Object {
  std::mutex mutex;  // the entry and the state below
  ImageDataCallback entry;
  bool requested = false, open = false, playing = false;
  int width = 0, height = 0, fps = 30;
  int yRowStride = 0, uvRowStride = 0;
  std::int64_t frameNumber = 0;
  std::vector<std::uint8_t> frame;

  // Under mutex: paints and hands the next frame to the entry.
  void DeliverLocked() {
    Paint(frame, width, height, yRowStride, uvRowStride, frameNumber++);
    // Because the mutex is held here, replacing the entry waits for a running call to end, as the
    // port promises. For the same reason the entry must not call this camera's methods: they take
    // the same non-recursive mutex and would deadlock.
    if (entry) entry(frame.data(), static_cast<std::int32_t>(frame.size()), yRowStride, uvRowStride, 1);
  }
};

namespace {

class SyntheticObject final : public CameraObjectPort {
 public:
  SyntheticObject(std::shared_ptr<SyntheticCameraPlugin::Object> state, bool paced, bool refuse)
      : state_(std::move(state)), paced_(paced), refuse_(refuse) {}
  // Close joins the thread; destroying a std::thread that is still joinable would end the program.
  ~SyntheticObject() override { Close(); }

  void RegisterImageDataCallback(ImageDataCallback entry) override {
    std::lock_guard lock(state_->mutex);
    state_->entry = std::move(entry);
  }
  bool Request(const std::string& /*deviceName*/, int longerSide, int shorterSide, int fps) override {
    if (refuse_ || longerSide <= 0 || shorterSide <= 0) return false;
    std::lock_guard lock(state_->mutex);
    state_->width = longerSide;
    state_->height = shorterSide;
    // At least 1, since the delivery thread divides by it.
    state_->fps = std::max(1, fps);
    // Rows are padded, so stride and width can differ: 100 pixels across give a Y stride of 128
    // and a chroma stride of 64 for 50 samples.
    state_->yRowStride = AlignUp(longerSide, 64);
    state_->uvRowStride = AlignUp((longerSide + 1) / 2, 32);
    state_->requested = true;
    return true;
  }
  bool Open() override {
    std::lock_guard lock(state_->mutex);
    // requested outlives Close, so a camera can be opened again without another Request, which
    // NativeCamera relies on when the app comes back.
    if (!state_->requested) return false;
    state_->open = true;
    return true;
  }
  int GetWidth() override {
    std::lock_guard lock(state_->mutex);
    return state_->open ? state_->width : 0;
  }
  int GetHeight() override {
    std::lock_guard lock(state_->mutex);
    return state_->open ? state_->height : 0;
  }
  void Play() override {
    {
      std::lock_guard lock(state_->mutex);
      // A second Play must stop here: assigning over a running std::thread would end the program.
      if (!state_->open || state_->playing) return;
      state_->playing = true;
    }
    if (paced_) StartThread();
  }
  void Pause() override { Halt(); }
  void Stop() override { Halt(); }
  void Close() override {
    Halt();
    std::lock_guard lock(state_->mutex);
    state_->open = false;
  }

 private:
  void StartThread() {
    stop_ = false;
    thread_ = std::thread([this] {
      auto next = std::chrono::steady_clock::now();
      std::unique_lock lock(wakeMutex_);
      while (!stop_) {
        {
          std::lock_guard state(state_->mutex);
          if (!state_->playing) break;
          state_->DeliverLocked();
          // The deadline advances from the previous deadline, not from now, so a late frame does
          // not shift the later ones. At 30 fps the step is 33333 microseconds.
          next += std::chrono::microseconds(1000000 / state_->fps);
        }
        wake_.wait_until(lock, next, [this] { return stop_; });
      }
    });
  }
  void Halt() {
    {
      // This lock is released before wakeMutex_ is taken, because the thread takes the two in the
      // opposite order. After the join no further frame comes from the thread.
      std::lock_guard lock(state_->mutex);
      state_->playing = false;
    }
    if (!thread_.joinable()) return;
    {
      std::lock_guard lock(wakeMutex_);
      // Set under wakeMutex_, so the thread cannot miss the wake-up between testing stop_ and
      // going to sleep.
      stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
  }

  std::shared_ptr<SyntheticCameraPlugin::Object> state_;
  const bool paced_;
  const bool refuse_;
  std::thread thread_;
  std::mutex wakeMutex_;
  std::condition_variable wake_;
  bool stop_ = false;
};

}  // namespace

SyntheticCameraPlugin::SyntheticCameraPlugin(Options options) : options_(options) {}
SyntheticCameraPlugin::~SyntheticCameraPlugin() = default;

std::vector<std::string> SyntheticCameraPlugin::GetCameraId() {
  std::vector<std::string> ids;
  for (int i = 0; i < options_.devices; ++i) ids.push_back(std::to_string(i));
  return ids;
}

std::unique_ptr<CameraObjectPort> SyntheticCameraPlugin::NewCamera() {
  auto state = std::make_shared<Object>();
  std::lock_guard lock(mutex_);
  std::erase_if(objects_, [](const std::weak_ptr<Object>& o) { return o.expired(); });
  objects_.push_back(state);
  return std::make_unique<SyntheticObject>(std::move(state), options_.paced, options_.refuseRequest);
}

int SyntheticCameraPlugin::ForEachPlaying(const std::function<void(Object&)>& deliver) {
  std::lock_guard lock(mutex_);
  int delivered = 0;
  for (const std::weak_ptr<Object>& weak : objects_) {
    const std::shared_ptr<Object> object = weak.lock();
    if (!object) continue;
    // Declared after object, so the mutex is unlocked before the last reference to its owner can
    // go.
    std::lock_guard state(object->mutex);
    if (!object->playing || !object->entry) continue;
    deliver(*object);
    ++delivered;
  }
  return delivered;
}

int SyntheticCameraPlugin::DeliverFrame() {
  return ForEachPlaying([](Object& object) { object.DeliverLocked(); });
}

int SyntheticCameraPlugin::DeliverRaw(std::span<const std::uint8_t> bytes, int yRowStride, int uvRowStride,
                                      int pixelStride) {
  // The bytes and strides go to the entry unchecked and frameNumber stays put, so the next painted
  // frame follows on as if nothing had come between.
  return ForEachPlaying([&](Object& object) {
    object.entry(bytes.data(), static_cast<std::int32_t>(bytes.size()), yRowStride, uvRowStride, pixelStride);
  });
}

void SyntheticCameraPlugin::Paint(std::vector<std::uint8_t>& frame, int width, int height, int yRowStride,
                                  int uvRowStride, std::int64_t n) {
  const std::size_t ySize = static_cast<std::size_t>(yRowStride) * static_cast<std::size_t>(height);
  const std::size_t cSize = static_cast<std::size_t>(uvRowStride) * static_cast<std::size_t>(height / 2);
  // For 1280x720 with strides 1280 and 640 this is 921600 + 2 * 230400 = 1382400 bytes, exactly
  // what FrameLayout::RequiredBytes asks for.
  frame.resize(ySize + 2 * cSize);
  if (width <= 0 || height <= 0) return;
  // Time comes from the frame number, not a clock: the same number and size paint the same
  // picture.
  const float t = static_cast<float>(n) / 30.0f;
  std::uint8_t* yPlane = frame.data();
  std::uint8_t* uPlane = yPlane + ySize;
  std::uint8_t* vPlane = uPlane + cSize;
  const int tile = std::max(8, height / 9);
  // The lamp's warm light wanders over the wall; its glow is separable, a factor per column
  // times a factor per row.
  const float lx = 0.5f + 0.32f * std::sin(t * 0.7f);
  const float ly = 0.45f + 0.25f * std::cos(t * 0.5f);
  std::vector<float> gx(static_cast<std::size_t>(width)), gy(static_cast<std::size_t>(height));
  for (int x = 0; x < width; ++x) {
    const float d = static_cast<float>(x) / static_cast<float>(width) - lx;
    // The factor 22.4 is 3.2 times the 7.0 used for rows, close to (16/9) squared, so the glow is
    // nearly round in a 16:9 frame.
    gx[static_cast<std::size_t>(x)] = std::exp(-d * d * 22.4f);
  }
  for (int y = 0; y < height; ++y) {
    const float d = static_cast<float>(y) / static_cast<float>(height) - ly;
    gy[static_cast<std::size_t>(y)] = std::exp(-d * d * 7.0f);
  }
  // Bubbles rise along the frame's longer side: circles of light, brighter at the rim.
  struct Bubble {
    float cx, cy, r;
  };
  std::vector<Bubble> bubbles;
  // Six bubbles in three sizes: with 720 rows the radii are about 25, 34 and 42 pixels. A higher i
  // drifts faster.
  for (int i = 0; i < 6; ++i) {
    const float fi = static_cast<float>(i);
    const float bx = std::fmod(1.2f - t * (0.05f + 0.02f * fi) + 0.19f * fi, 1.2f) - 0.1f;
    const float by = 0.15f + 0.13f * fi + 0.04f * std::sin(t * 1.3f + fi);
    bubbles.push_back({bx * static_cast<float>(width), by * static_cast<float>(height),
                       (0.035f + 0.012f * static_cast<float>(i % 3)) * static_cast<float>(height)});
  }
  for (int y = 0; y < height; ++y) {
    // An odd height leaves the last row without chroma: with 5 rows, y = 4 would need chroma row
    // 2, but only 0 and 1 exist.
    const bool chromaRow = (y & 1) == 0 && y / 2 < height / 2;
    std::uint8_t* yRow = yPlane + static_cast<std::size_t>(y) * static_cast<std::size_t>(yRowStride);
    std::uint8_t* uRow = uPlane + static_cast<std::size_t>(y / 2) * static_cast<std::size_t>(uvRowStride);
    std::uint8_t* vRow = vPlane + static_cast<std::size_t>(y / 2) * static_cast<std::size_t>(uvRowStride);
    for (int x = 0; x < width; ++x) {
      Rgb c = WallAt(x, y, tile);
      const float glow = gx[static_cast<std::size_t>(x)] * gy[static_cast<std::size_t>(y)];
      // Red gains more from the glow than blue, 0.45 against 0.30, which makes the light warm.
      c = {c.r * (0.62f + 0.45f * glow), c.g * (0.58f + 0.40f * glow), c.b * (0.55f + 0.30f * glow)};
      for (const Bubble& b : bubbles) {
        const float dx = static_cast<float>(x) - b.cx, dy = static_cast<float>(y) - b.cy;
        // A cheap box test spares most pixels the square root; the corners of the box are dropped
        // by the edge test below.
        if (std::abs(dx) >= b.r || std::abs(dy) >= b.r) continue;
        const float edge = std::sqrt(dx * dx + dy * dy) / b.r;
        if (edge >= 1) continue;
        // The cube keeps the middle dark: halfway out it adds 11.25, near the rim almost 90. Sums
        // above 255 are clamped in Byte.
        const float light = edge * edge * edge * 90.0f;
        c = {c.r * 0.92f + light, c.g * 0.95f + light, c.b + light + 12.0f};
      }
      std::uint8_t Y, U, V;
      ToYuv(c, Y, U, V);
      yRow[x] = Y;
      // Each 2x2 block takes its chroma from its top left pixel, without averaging.
      if (chromaRow && (x & 1) == 0) {
        uRow[x / 2] = U;
        vRow[x / 2] = V;
      }
    }
  }
}

}  // namespace nk
