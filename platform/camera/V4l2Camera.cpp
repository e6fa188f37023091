/*
 * Lists the V4L2 nodes that can stream video and runs one of them as a camera object. The calls
 * build on each other: Request probes a node and stores its name and the wanted size and rate,
 * Open settles the format and maps the buffers, Play queues those buffers and starts the capture
 * thread. That thread takes a filled buffer, repacks it, calls the entry and gives the buffer
 * back. Pause, Stop and Close all end the thread first, because it uses the descriptor and the
 * mappings without a lock.
 */
#include "platform/camera/V4l2Camera.h"

#include <fcntl.h>
#include <linux/videodev2.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <thread>

#include "platform/core/Log.h"

namespace nk {
namespace {

namespace fs = std::filesystem;

// Repeats a call that a signal interrupted, so that -1 means a real failure to the callers, with
// errno still telling which.
int Ioctl(int fd, unsigned long request, void* arg) {
  int r;
  do r = ioctl(fd, request, arg);
  while (r == -1 && errno == EINTR);
  return r;
}

bool Captures(int fd) {
  v4l2_capability cap{};
  if (Ioctl(fd, VIDIOC_QUERYCAP, &cap) == -1) return false;
  // device_caps describes this one node, capabilities the whole device behind it. A webcam's
  // metadata node would pass as a camera if the wider set were read where the narrower one is
  // given.
  const std::uint32_t caps = (cap.capabilities & V4L2_CAP_DEVICE_CAPS) ? cap.device_caps : cap.capabilities;
  return (caps & V4L2_CAP_VIDEO_CAPTURE) && (caps & V4L2_CAP_STREAMING);
}

// Repacks a frame of the device's format into planar 4:2:0 (pixel stride 1); out holds
// the Y plane of w x h, then U and V of ((w + 1) / 2) x (h / 2).
void Repack(std::uint32_t format, const std::uint8_t* in, std::size_t inSize, int w, int h, int bytesPerLine,
            std::vector<std::uint8_t>& out) {
  const std::size_t cw = static_cast<std::size_t>((w + 1) / 2), ch = static_cast<std::size_t>(h / 2);
  const std::size_t ySize = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
  // Rows that a short frame does not reach keep these zeros instead of the previous frame's
  // content, as out is reused from frame to frame.
  out.assign(ySize + 2 * cw * ch, 0);
  std::uint8_t* Y = out.data();
  std::uint8_t* U = Y + ySize;
  std::uint8_t* V = U + cw * ch;
  const std::size_t stride = static_cast<std::size_t>(bytesPerLine);
  auto has = [&](std::size_t end) { return end <= inSize; };
  if (format == V4L2_PIX_FMT_YUYV) {
    for (int y = 0; y < h && has((static_cast<std::size_t>(y) + 1) * stride); ++y) {
      const std::uint8_t* row = in + static_cast<std::size_t>(y) * stride;
      for (int x = 0; x < w; ++x) Y[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)] = row[2 * x];
      // Chroma comes from the even rows only. With an odd height the last row has no chroma row: h
      // = 5 gives ch = 2, and row 4 would be chroma row 2.
      if ((y & 1) || static_cast<std::size_t>(y / 2) >= ch) continue;
      // Four bytes carry two pixels as Y U Y V. The stride test matters for odd widths: w = 5 with
      // a stride of 10 has cw = 3, but the third group's V would be byte 11, so that sample stays
      // zero.
      for (std::size_t b = 0; b < cw && 4 * b + 3 < stride; ++b) {
        U[static_cast<std::size_t>(y / 2) * cw + b] = row[4 * b + 1];
        V[static_cast<std::size_t>(y / 2) * cw + b] = row[4 * b + 3];
      }
    }
    return;
  }
  // Planar (YUV420) and NV12 both begin with h rows of Y.
  for (int y = 0; y < h && has((static_cast<std::size_t>(y) + 1) * stride); ++y)
    std::memcpy(Y + static_cast<std::size_t>(y) * static_cast<std::size_t>(w), in + static_cast<std::size_t>(y) * stride, static_cast<std::size_t>(w));
  const std::uint8_t* chroma = in + stride * static_cast<std::size_t>(h);
  if (format == V4L2_PIX_FMT_NV12) {
    // NV12 has one chroma plane with U and V alternating, and its rows are as long as the Y rows.
    for (std::size_t r = 0; r < ch && has(stride * static_cast<std::size_t>(h) + (r + 1) * stride); ++r)
      for (std::size_t b = 0; b < cw; ++b) {
        U[r * cw + b] = chroma[r * stride + 2 * b];
        V[r * cw + b] = chroma[r * stride + 2 * b + 1];
      }
    return;
  }
  // Chroma rows take half the Y stride, all of U before V. At stride 640 and h = 480, cStride is
  // 320 and cPlane 76800, so a whole frame needs 307200 + 153600 = 460800 bytes; a shorter one
  // keeps its Y rows but gets no chroma.
  const std::size_t cStride = stride / 2;
  const std::size_t cPlane = cStride * ch;
  if (!has(stride * static_cast<std::size_t>(h) + 2 * cPlane)) return;
  for (std::size_t r = 0; r < ch; ++r) {
    std::memcpy(U + r * cw, chroma + r * cStride, std::min(cw, cStride));
    std::memcpy(V + r * cw, chroma + cPlane + r * cStride, std::min(cw, cStride));
  }
}

// Shared between the caller's thread and the capture thread. Only stop_ and entry_ change while
// the capture thread runs, hence the atomic and the mutex; the other fields are set while it is
// not running.
class V4l2Object final : public CameraObjectPort {
 public:
  ~V4l2Object() override { Close(); }

  void RegisterImageDataCallback(ImageDataCallback entry) override {
    // Capture calls the entry under this same lock, so once this returns the former entry is no
    // longer running. An entry must not register another from inside its own call, as the mutex is
    // not recursive.
    std::lock_guard lock(entryMutex_);
    entry_ = std::move(entry);
  }

  bool Request(const std::string& deviceName, int longerSide, int shorterSide, int fps) override {
    if (fd_ != -1) return false;
    const int fd = ::open(deviceName.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd == -1) {
      Log::Warning("V4L2: {} cannot be opened: {}", deviceName, std::strerror(errno));
      return false;
    }
    // The device is opened only to probe it and closed again; fd_ stays -1 until Open.
    const bool captures = Captures(fd);
    ::close(fd);
    if (!captures) {
      Log::Warning("V4L2: {} does not capture video", deviceName);
      return false;
    }
    name_ = deviceName;
    longer_ = longerSide;
    shorter_ = shorterSide;
    fps_ = fps;
    return true;
  }

  bool Open() override {
    if (name_.empty() || fd_ != -1) return false;
    fd_ = ::open(name_.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd_ == -1) {
      Log::Warning("V4L2: {} cannot be opened: {}", name_, std::strerror(errno));
      return false;
    }
    // Release also undoes a half-finished MapBuffers and puts fd_ back to -1, so Open can be tried
    // again.
    if (!Negotiate() || !MapBuffers()) {
      Release();
      return false;
    }
    return true;
  }

  // The size the driver settled on in Open, which may differ from the requested one; 0 before
  // that.
  int GetWidth() override { return width_; }
  int GetHeight() override { return height_; }

  void Play() override {
    if (buffers_.empty() || thread_.joinable()) return;
    // Every buffer is queued anew on each Play, since STREAMOFF in Halt takes them all out of the
    // driver's queues.
    for (std::uint32_t i = 0; i < buffers_.size(); ++i) {
      v4l2_buffer buf{};
      buf.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
      buf.memory = V4L2_MEMORY_MMAP;
      buf.index = i;
      Ioctl(fd_, VIDIOC_QBUF, &buf);
    }
    v4l2_buf_type type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    if (Ioctl(fd_, VIDIOC_STREAMON, &type) == -1) {
      Log::Warning("V4L2: {} does not stream: {}", name_, std::strerror(errno));
      return;
    }
    // Must come before the thread starts: after a Pause stop_ is still true, and Capture would
    // return at once.
    stop_ = false;
    thread_ = std::thread([this] { Capture(); });
  }

  // Pausing and stopping are the same here: the device stays open and mapped, and Play can start
  // it again.
  void Pause() override { Halt(); }
  void Stop() override { Halt(); }
  void Close() override {
    Halt();
    Release();
  }

 private:
  struct Mapped {
    void* start = nullptr;
    std::size_t length = 0;
  };

  bool Negotiate() {
    for (std::uint32_t format : {V4L2_PIX_FMT_YUV420, V4L2_PIX_FMT_NV12, V4L2_PIX_FMT_YUYV}) {
      v4l2_format fmt{};
      fmt.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
      fmt.fmt.pix.width = static_cast<std::uint32_t>(longer_);
      fmt.fmt.pix.height = static_cast<std::uint32_t>(shorter_);
      fmt.fmt.pix.pixelformat = format;
      fmt.fmt.pix.field = V4L2_FIELD_NONE;
      // A driver may answer S_FMT with success and a format of its own choice, so the returned
      // format is compared too.
      if (Ioctl(fd_, VIDIOC_S_FMT, &fmt) == -1 || fmt.fmt.pix.pixelformat != format) continue;
      format_ = format;
      width_ = static_cast<int>(fmt.fmt.pix.width);
      height_ = static_cast<int>(fmt.fmt.pix.height);
      bytesPerLine_ = static_cast<int>(fmt.fmt.pix.bytesperline);
      // A driver that reports no row length is taken to pack its rows: at width 640 that is 1280
      // bytes for YUYV and 640 for a Y row.
      if (bytesPerLine_ == 0) bytesPerLine_ = format == V4L2_PIX_FMT_YUYV ? 2 * width_ : width_;
      v4l2_streamparm parm{};
      parm.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
      // The rate is given as the time per frame, 1/fps second; max keeps the denominator from
      // being 0.
      parm.parm.capture.timeperframe = {1, static_cast<std::uint32_t>(std::max(1, fps_))};
      Ioctl(fd_, VIDIOC_S_PARM, &parm);  // a device with a fixed rate keeps its own
      return width_ > 0 && height_ > 0;
    }
    Log::Warning("V4L2: {} offers no YUV format that the app reads", name_);
    return false;
  }

  bool MapBuffers() {
    v4l2_requestbuffers req{};
    req.count = 4;
    req.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    req.memory = V4L2_MEMORY_MMAP;
    // The driver may grant another count than 4, and the loop goes by its answer. With a single
    // buffer it would have nothing to fill while Capture reads.
    if (Ioctl(fd_, VIDIOC_REQBUFS, &req) == -1 || req.count < 2) return false;
    for (std::uint32_t i = 0; i < req.count; ++i) {
      v4l2_buffer buf{};
      buf.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
      buf.memory = V4L2_MEMORY_MMAP;
      buf.index = i;
      if (Ioctl(fd_, VIDIOC_QUERYBUF, &buf) == -1) return false;
      void* start = mmap(nullptr, buf.length, PROT_READ | PROT_WRITE, MAP_SHARED, fd_, buf.m.offset);
      if (start == MAP_FAILED) return false;
      buffers_.push_back({start, buf.length});
    }
    return true;
  }

  void Capture() {
    std::vector<std::uint8_t> planar;
    while (!stop_) {
      pollfd p{fd_, POLLIN, 0};
      // The timeout of 100 ms bounds how long Halt waits for the thread when the device delivers
      // nothing.
      if (poll(&p, 1, 100) <= 0) continue;
      v4l2_buffer buf{};
      buf.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
      buf.memory = V4L2_MEMORY_MMAP;
      if (Ioctl(fd_, VIDIOC_DQBUF, &buf) == -1) continue;
      if (buf.index < buffers_.size() && !(buf.flags & V4L2_BUF_FLAG_ERROR)) {
        const Mapped& m = buffers_[buf.index];
        // bytesused is the driver's figure, so it is capped at the mapped length before Repack
        // relies on it.
        Repack(format_, static_cast<const std::uint8_t*>(m.start), std::min<std::size_t>(buf.bytesused, m.length), width_,
               height_, bytesPerLine_, planar);
        std::lock_guard lock(entryMutex_);
        // The entry gets a pointer into planar, which the next frame overwrites, so it has to use
        // or copy the bytes before it returns.
        if (entry_)
          entry_(planar.data(), static_cast<std::int32_t>(planar.size()), width_, (width_ + 1) / 2, 1);
      }
      // Dropped frames go back as well; otherwise each one would cost the driver a buffer until
      // none is left to fill.
      Ioctl(fd_, VIDIOC_QBUF, &buf);
    }
  }

  // A joinable thread marks the object as playing, so a second call does nothing. The join comes
  // before STREAMOFF so that the thread never works on a stopped stream. The entry must not call
  // this, as the thread would join itself.
  void Halt() {
    if (!thread_.joinable()) return;
    stop_ = true;
    thread_.join();
    v4l2_buf_type type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    Ioctl(fd_, VIDIOC_STREAMOFF, &type);
  }

  // Requires that the capture thread has ended. May be called repeatedly: with no buffers and fd_
  // at -1 it changes nothing.
  void Release() {
    for (const Mapped& m : buffers_) munmap(m.start, m.length);
    buffers_.clear();
    if (fd_ != -1) ::close(fd_);
    fd_ = -1;
  }

  int fd_ = -1;
  std::string name_;
  int longer_ = 0, shorter_ = 0, fps_ = 30;
  std::uint32_t format_ = 0;
  int width_ = 0, height_ = 0, bytesPerLine_ = 0;
  std::vector<Mapped> buffers_;
  std::thread thread_;
  std::atomic<bool> stop_{false};
  std::mutex entryMutex_;
  ImageDataCallback entry_;
};

}  // namespace

std::vector<std::string> V4l2CameraPlugin::GetCameraId() {
  std::vector<std::string> ids;
  std::error_code error;
  for (int n = 0; n < 64; ++n) {
    const fs::path node = folder_ / ("video" + std::to_string(n));
    // Numbers may have gaps, so a missing node is skipped and the search goes on to video63.
    if (!fs::exists(node, error)) continue;
    const int fd = ::open(node.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd == -1) continue;
    if (Captures(fd)) ids.push_back(node.string());
    ::close(fd);
  }
  return ids;
}

std::unique_ptr<CameraObjectPort> V4l2CameraPlugin::NewCamera() { return std::make_unique<V4l2Object>(); }

bool V4l2CameraPlugin::Available(const fs::path& deviceFolder) { return !V4l2CameraPlugin(deviceFolder).GetCameraId().empty(); }

}  // namespace nk
