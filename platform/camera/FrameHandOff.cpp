/*
 * Passes frames between two threads by moving two indexes over three slots under one mutex.
 * Deliver copies the incoming bytes into a slot and then points bufferIdx_ at it; TakeNewest
 * points decodingIdx_ at that slot and swaps the bytes out. An unread frame is overtaken rather
 * than queued, so the reader skips to the latest. Open has to come first, since Deliver checks
 * frames against the size it stored.
 */
#include "platform/camera/FrameHandOff.h"

#include <algorithm>

#include "platform/camera/FrameLayout.h"

namespace nk {

int FrameHandOff::NextSlot(int bufferIdx, int decodingIdx) {
  // Two steps at most find a slot that is neither index: newest 0 and converting 1 gives 2, newest
  // 2 and converting 0 gives 1, and -1 for both gives 0.
  int s = (bufferIdx + 1) % 3;
  if (s == decodingIdx) s = (s + 1) % 3;
  return s;
}

void FrameHandOff::Open(int width, int height) {
  std::lock_guard lock(mutex_);
  open_ = true;
  width_ = width;
  height_ = height;
  bufferIdx_ = decodingIdx_ = -1;
}

void FrameHandOff::Close() {
  std::lock_guard lock(mutex_);
  open_ = false;
  width_ = height_ = 0;
  bufferIdx_ = decodingIdx_ = -1;
  for (Frame& slot : slots_) slot = Frame{};
}

FrameHandOff::Delivery FrameHandOff::Deliver(std::span<const std::uint8_t> frame, int yRowStride, int uvRowStride,
                                             int pixelStride) {
  std::lock_guard lock(mutex_);
  if (!open_) return Delivery::Closed;
  if (!FrameLayout{width_, height_, yRowStride, uvRowStride, pixelStride}.FitsIn(frame.size())) {
    ++badFrames_;
    return Delivery::BadFrame;
  }
  const int s = NextSlot(bufferIdx_, decodingIdx_);
  Frame& slot = slots_[s];
  slot.bytes.assign(frame.begin(), frame.end());
  slot.yRowStride = yRowStride;
  slot.uvRowStride = uvRowStride;
  slot.pixelStride = pixelStride;
  bufferIdx_ = s;
  return Delivery::Published;
}

bool FrameHandOff::TakeNewest(Frame& out) {
  std::lock_guard lock(mutex_);
  if (bufferIdx_ == -1 || bufferIdx_ == decodingIdx_) return false;
  decodingIdx_ = bufferIdx_;
  Frame& slot = slots_[decodingIdx_];
  std::swap(out.bytes, slot.bytes);
  out.yRowStride = slot.yRowStride;
  out.uvRowStride = slot.uvRowStride;
  out.pixelStride = slot.pixelStride;
  return true;
}

FrameHandOff::Delivery FrameHandOff::DeliverTo(const std::weak_ptr<FrameHandOff>& handOff,
                                               std::span<const std::uint8_t> frame, int yRowStride, int uvRowStride,
                                               int pixelStride) {
  // The shared_ptr keeps the hand-off alive until Deliver returns, even if its owner lets go
  // meanwhile.
  const std::shared_ptr<FrameHandOff> alive = handOff.lock();
  if (!alive) return Delivery::Closed;
  return alive->Deliver(frame, yRowStride, uvRowStride, pixelStride);
}

int FrameHandOff::bufferIdx() const {
  std::lock_guard lock(mutex_);
  return bufferIdx_;
}

int FrameHandOff::decodingIdx() const {
  std::lock_guard lock(mutex_);
  return decodingIdx_;
}

std::uint64_t FrameHandOff::badFrames() const {
  std::lock_guard lock(mutex_);
  return badFrames_;
}

bool FrameHandOff::open() const {
  std::lock_guard lock(mutex_);
  return open_;
}

}  // namespace nk
