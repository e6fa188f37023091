/*
 * Runs a tween's life from delay to end. Step uses up the delay and hands the new position to
 * Goto, which starts the tween on its first call, maps the position into a loop, applies it and
 * finishes at the end. Completed and killed tweens ignore further Step, Goto and Kill calls, so
 * callbacks may safely end their own tween only through those states.
 */
#include "platform/tween/Tween.h"

#include <cmath>

#include "platform/core/Log.h"

namespace nk {

Tween& Tween::SetTarget(const LifeTracked* target) {
  // Kept apart because an empty weak_ptr also reads as expired, and a tween without a target must
  // not look orphaned.
  hasTarget_ = target != nullptr;
  target_ = target ? target->LifeToken() : std::weak_ptr<void>();
  targetAddress_ = target;
  return *this;
}

std::optional<double> Tween::Step(double dt) {
  if (!isActive()) return dt;
  if (delayElapsed_ < delay_) {
    delayElapsed_ += dt;
    if (delayElapsed_ < delay_) return std::nullopt;
    // Only time past the delay moves the tween: delay 1, elapsed 0.9 and dt 0.3 leave 0.2.
    dt = delayElapsed_ - delay_;
    delayElapsed_ = delay_;
  }
  const double full = FullDuration();
  const double target = position_ + dt;
  Goto(target);
  if (!completed_) return std::nullopt;
  return target - full;
}

void Tween::ApplyPosition(double loopPosition) {
  const float t = duration_ > 0 ? static_cast<float>(loopPosition / duration_) : 1.0f;
  Apply(ease_(t));
}

void Tween::Goto(double position) {
  if (!isActive()) return;
  if (!begun_) {
    begun_ = true;
    Begin();
    if (onStart_) onStart_();
  }
  const double full = FullDuration();
  position_ = position < 0 ? 0 : (position > full ? full : position);
  const bool done = position_ >= full;
  // The end keeps the full duration, since the division would wrap to 0, the start of a loop that
  // does not exist.
  double loopPosition = duration_;
  bool backwards = false;
  if (duration_ > 0 && !done && loops_ == 1) {
    loopPosition = position_;  // the one loop, without the division
  } else if (duration_ > 0 && !done) {
    const double loop = std::floor(position_ / duration_);
    loopPosition = position_ - loop * duration_;
    // Odd loops run back under Yoyo: with duration 2, position 2.5 is 0.5 into loop 1 and is
    // applied as 1.5.
    backwards = loopType_ == LoopType::Yoyo && static_cast<long long>(loop) % 2 == 1;
  } else if (done) {
    // An even number of Yoyo loops ends where it started.
    backwards = loopType_ == LoopType::Yoyo && loops_ > 0 && loops_ % 2 == 0;
  }
  ApplyPosition(backwards ? duration_ - loopPosition : loopPosition);
  if (onUpdate_) onUpdate_();
  if (done) Finish();
}

void Tween::Finish() {
  // Set before the callbacks, so a Kill or Goto from within them returns at once.
  completed_ = true;
  // A std::exception from the completion callback is logged, so onKill_ still runs.
  if (auto fn = std::move(onComplete_)) {
    try {
      fn();
    } catch (const std::exception& e) {
      Log::Error("A tween's completion callback failed: {}", e.what());
    }
  }
  if (auto fn = std::move(onKill_)) fn();
}

void Tween::Kill(bool complete) {
  if (!isActive()) return;
  // An endless tween has no end to jump to and is killed plainly. Otherwise Goto finishes it,
  // onKill_ included.
  if (complete && std::isfinite(FullDuration())) {
    Goto(FullDuration());
    return;
  }
  killed_ = true;
  OnKilled();
  if (auto fn = std::move(onKill_)) fn();
}

bool Tween::Ended::operator()() const {
  auto t = tween.lock();
  // A destroyed tween counts as ended, so a waiter is not left hanging.
  return !t || !t->isActive();
}

UntilAwaiter<Tween::Ended> Tween::WaitForCompletion() { return Until(Ended{weak_from_this()}); }

}  // namespace nk
