/*
 * Collects children and callbacks as items with start times, then plays them from one position.
 * Each addition goes through Add or moves end_ itself, and keeps the base class's duration equal
 * to end_. Tween::Goto then calls ApplyPosition, which moves each child with its own Goto, so a
 * child's callbacks run inside the sequence's step.
 */
#include "platform/tween/Sequence.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Assert.h"
#include "platform/tween/TweenManager.h"

namespace nk {

std::shared_ptr<Tween> Sequence::Own(Tween& tween) {
  // Without a manager the tween must already be owned by a shared_ptr.
  return manager_ ? manager_->Detach(tween) : tween.shared_from_this();
}

void Sequence::Add(double start, std::shared_ptr<Tween> tween, std::function<void()> callback) {
  // Read before the tween is moved into the item. The child's delay counts: delay 1 and duration 2
  // take 3 seconds.
  double length = tween ? tween->delay() + tween->FullDuration() : 0;
  NK_ASSERT(!tween || std::isfinite(length), "an endless tween cannot be part of a sequence");
  items_.push_back({start, std::move(tween), std::move(callback)});
  end_ = std::max(end_, start + length);
  SetDuration(end_);
}

Sequence& Sequence::Append(std::shared_ptr<Tween> tween) {
  // Saved before Add moves end_, so a following Join starts together with this tween.
  lastStart_ = end_;
  Add(end_, std::move(tween), nullptr);
  return *this;
}

Sequence& Sequence::Join(std::shared_ptr<Tween> tween) {
  Add(lastStart_, std::move(tween), nullptr);
  return *this;
}

Sequence& Sequence::Insert(double time, std::shared_ptr<Tween> tween) {
  Add(time, std::move(tween), nullptr);
  return *this;
}

Sequence& Sequence::AppendInterval(double seconds) {
  // An interval counts as an appended item: after a 2 s tween and a 1 s interval, Join starts at
  // 2.
  lastStart_ = end_;
  end_ += std::max(0.0, seconds);
  SetDuration(end_);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  Add(end_, nullptr, std::move(callback));
  return *this;
}

Sequence& Sequence::InsertCallback(double time, std::function<void()> callback) {
  Add(time, nullptr, std::move(callback));
  return *this;
}

void Sequence::ApplyPosition(double position) {
  for (auto& item : items_) {
    if (!item.tween) {
      if (!item.fired && position >= item.start) {
        // Set before the call, so a callback that moves the sequence again does not fire twice.
        item.fired = true;
        item.callback();
      }
      continue;
    }
    if (position < item.start || !item.tween->isActive()) continue;
    const double local = position - item.start;
    const double delay = item.tween->delay();
    if (local < delay && item.tween->FullDuration() > 0) continue;
    // Goto clamps a position past the child's end and completes it. For start 2, delay 1 and
    // position 4.5 the child gets 1.5.
    item.tween->Goto(local - delay);
  }
  previous_ = position;
}

void Sequence::OnKilled() {
  for (auto& item : items_)
    if (item.tween) item.tween->Kill();
}

}  // namespace nk
