// A timed change of a value: a delay, a duration, an easing curve, loops and callbacks.
// Step(dt) moves a tween on by dt seconds; Goto(position) sets it to a moment of its
// timeline, so a sequence can drive its children by its own clock. A tween with a target
// ends without callbacks when the target dies.
#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <optional>

#include "platform/core/Ref.h"
#include "platform/core/Task.h"
#include "platform/core/Time.h"
#include "platform/tween/Ease.h"

namespace nk {

enum class LoopType { Restart, Yoyo };

class Tween : public std::enable_shared_from_this<Tween> {
 public:
  explicit Tween(double duration) : duration_(duration < 0 ? 0 : duration) {}
  virtual ~Tween() = default;
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  Tween& SetEase(Ease ease) { ease_ = EaseFunctionOf(ease); return *this; }
  Tween& SetEase(EaseFunction ease) { ease_ = ease; return *this; }
  Tween& SetDelay(double seconds) { delay_ = seconds < 0 ? 0 : seconds; return *this; }
  // loops = -1 repeats for ever.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart) {
    loops_ = loops == 0 ? 1 : loops;
    loopType_ = type;
    return *this;
  }
  Tween& SetTarget(const LifeTracked* target);
  Tween& SetUpdate(TimeKind kind) { timeKind_ = kind; return *this; }
  Tween& OnStart(std::function<void()> fn) { onStart_ = std::move(fn); return *this; }
  Tween& OnUpdate(std::function<void()> fn) { onUpdate_ = std::move(fn); return *this; }
  Tween& OnComplete(std::function<void()> fn) { onComplete_ = std::move(fn); return *this; }
  Tween& OnKill(std::function<void()> fn) { onKill_ = std::move(fn); return *this; }

  // Moves on by dt seconds. Once the tween is over (completed in this step, or ended
  // before it), returns the part of dt it did not use; nothing while it runs on.
  std::optional<double> Step(double dt);
  // Sets the tween to position seconds after its delay (0 .. FullDuration()).
  void Goto(double position);
  // Ends the tween; with complete, it first jumps to its end (and runs OnComplete).
  void Kill(bool complete = false);
  // Jumps to the end and runs OnComplete.
  void Complete() { Kill(true); }

  double duration() const { return duration_; }
  double delay() const { return delay_; }
  // Duration of all loops, infinite for endless loops.
  double FullDuration() const {
    if (duration_ <= 0) return 0;
    return loops_ < 0 ? std::numeric_limits<double>::infinity() : duration_ * loops_;
  }
  double position() const { return position_; }
  bool isActive() const { return !killed_ && !completed_; }
  bool isComplete() const { return completed_; }
  bool killed() const { return killed_; }
  TimeKind timeKind() const { return timeKind_; }
  bool targetAlive() const { return !hasTarget_ || !target_.expired(); }
  const void* target() const { return targetAddress_; }

  // Awaits the end of the tween (completed or killed).
  struct Ended {
    std::weak_ptr<Tween> tween;
    bool operator()() const;
  };
  UntilAwaiter<Ended> WaitForCompletion();

 protected:
  // Captures start values; runs once, when the tween first moves past its delay.
  virtual void Begin() {}
  // Applies the eased progress (0 at the start of a loop, 1 at its end).
  virtual void Apply(float eased) = 0;
  // Sequences advance their own children instead of applying a curve.
  virtual void ApplyPosition(double loopPosition);
  virtual void OnKilled() {}
  void SetDuration(double duration) { duration_ = duration < 0 ? 0 : duration; }

 private:
  void Finish();

  double duration_;
  double delay_ = 0;
  double delayElapsed_ = 0;
  double position_ = 0;
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  EaseFunction ease_ = EaseFunctionOf(Ease::OutQuad);
  TimeKind timeKind_ = TimeKind::Scaled;
  bool begun_ = false;
  bool completed_ = false;
  bool killed_ = false;
  bool hasTarget_ = false;
  std::weak_ptr<void> target_;
  const void* targetAddress_ = nullptr;
  std::function<void()> onStart_, onUpdate_, onComplete_, onKill_;
};

template <class T>
T TweenLerp(const T& a, const T& b, float t) {
  if constexpr (std::is_arithmetic_v<T>) {
    return static_cast<T>(a + (b - a) * t);
  } else {
    return T::Lerp(a, b, t);
  }
}

// Drives a value through a getter and a setter from its value at the start to end.
template <class T>
class ValueTween final : public Tween {
 public:
  ValueTween(std::function<T()> getter, std::function<void(const T&)> setter, T end, double duration)
      : Tween(duration), getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}
  // Starts from a fixed value instead of the value read at the start.
  ValueTween& From(T start) {
    start_ = start;
    fixedStart_ = true;
    return *this;
  }

 protected:
  void Begin() override {
    if (!fixedStart_) start_ = getter_();
  }
  void Apply(float eased) override { setter_(TweenLerp(start_, end_, eased)); }

 private:
  std::function<T()> getter_;
  std::function<void(const T&)> setter_;
  T start_{};
  T end_;
  bool fixedStart_ = false;
};

}  // namespace nk
