// The one-shot tap lock of a screen's buttons: the screen arms it when it becomes active
// (and again where a tap must not count, such as a refused input), and each button handler
// acts only when it can take it, which disarms it. So a double tap, or two buttons tapped in
// one frame, act once until the screen arms it again.
#pragma once

namespace nk {

class TapLock {
 public:
  void Arm() { armed_ = true; }
  // True, disarming the lock, when it was armed: the caller acts. False: the tap does nothing.
  [[nodiscard]] bool Take() {
    if (!armed_) return false;
    armed_ = false;
    return true;
  }
  // For handlers that act only while it is armed, without taking it.
  bool armed() const { return armed_; }

 private:
  bool armed_ = false;
};

}  // namespace nk
