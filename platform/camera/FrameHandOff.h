// The hand-off of camera frames from the camera's thread to the main thread, through three
// slots: the camera's thread copies each frame into a slot that holds neither the newest
// frame nor the one being converted, and publishes it; the main thread takes the newest
// published frame. Slot indexes, slot bytes and strides change only under one lock, so a
// frame is always read whole, with its own strides.
//
// A frame that arrives while the hand-off is closed is ignored, and so is one whose bytes
// do not reach every index the conversion reads at the open frame size (a bad frame, counted).
// The camera registers the hand-off with the plug-in through a weak handle (Deliver's
// entry), so a frame that comes after the camera object is gone reaches nothing.
//
// Standard library only: it is built on its own under ThreadSanitizer.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace nk {

class FrameHandOff {
 public:
  struct Frame {
    std::vector<std::uint8_t> bytes;
    int yRowStride = 0;
    int uvRowStride = 0;
    int pixelStride = 0;
  };
  enum class Delivery { Published, Closed, BadFrame };

  // The slot a new frame goes to: after the newest, skipping the one being converted.
  static int NextSlot(int bufferIdx, int decodingIdx);

  // Main thread. Starts accepting frames of this size; both indexes -1, slots empty.
  void Open(int width, int height);
  // Main thread. Stops accepting; empties the slots; both indexes -1. Waits for a frame
  // being copied in to be done (the lock), so none lands after it.
  void Close();

  // The camera's thread.
  Delivery Deliver(std::span<const std::uint8_t> frame, int yRowStride, int uvRowStride, int pixelStride);

  // Main thread. When a frame newer than the one last taken is published: it becomes the
  // one being converted (decodingIdx), its bytes and strides go to out (out's old bytes
  // are kept for reuse by the slot) and true. False when there is none.
  bool TakeNewest(Frame& out);

  // The entry for a plug-in's frame callback: a weak handle, so that frames after the
  // hand-off is gone are ignored.
  static Delivery DeliverTo(const std::weak_ptr<FrameHandOff>& handOff, std::span<const std::uint8_t> frame,
                            int yRowStride, int uvRowStride, int pixelStride);

  int bufferIdx() const;
  int decodingIdx() const;
  std::uint64_t badFrames() const;
  bool open() const;

 private:
  mutable std::mutex mutex_;
  bool open_ = false;
  int width_ = 0, height_ = 0;
  int bufferIdx_ = -1;
  int decodingIdx_ = -1;
  Frame slots_[3];
  std::uint64_t badFrames_ = 0;
};

}  // namespace nk
