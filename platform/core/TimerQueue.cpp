#include "platform/core/TimerQueue.h"

#include "platform/core/Engine.h"

namespace nk {
namespace {

double Now(const Time& time, TimeKind kind) { return kind == TimeKind::Scaled ? time.time : time.unscaledTime; }

}  // namespace

Connection TimerQueue::Add(double delay, double period, TimeKind kind, std::function<void()> fn,
                           const LifeTracked* owner) {
  const Time& time = engine_.time();
  auto timer = std::make_shared<Timer>(Timer{++nextId_, Now(time, kind) + delay, period, kind, time.frameCount,
                                             std::move(fn), owner ? owner->LifeToken() : std::weak_ptr<void>(),
                                             owner != nullptr});
  timers_.push_back(timer);
  std::weak_ptr<Timer> weak = timer;
  return Connection([weak] {
    if (auto t = weak.lock()) t->cancelled = true;
  });
}

Connection TimerQueue::EveryFrame(std::function<void()> fn, const LifeTracked* owner) {
  Connection connection = Add(0, 0, TimeKind::Real, std::move(fn), owner);
  timers_.back()->everyFrame = true;
  return connection;
}

void TimerQueue::RunDue() {
  constexpr double kEpsilon = 1e-7;
  const Time& time = engine_.time();
  const std::size_t count = timers_.size();  // timers added by a callback wait for the next frame
  for (std::size_t i = 0; i < count; ++i) {
    auto timer = timers_[i];
    if (timer->cancelled) continue;
    if (timer->hasOwner && timer->ownerLife.expired()) {
      timer->cancelled = true;
      continue;
    }
    if (timer->addedFrame >= time.frameCount) continue;
    if (timer->everyFrame) {
      timer->fn();
      continue;
    }
    const double now = Now(time, timer->kind);
    if (now + kEpsilon < timer->due) continue;
    if (timer->period > 0) {
      timer->due += timer->period;
      if (timer->due + kEpsilon <= now) timer->due = now + timer->period;
    } else {
      timer->cancelled = true;
    }
    timer->fn();
  }
  std::erase_if(timers_, [](const std::shared_ptr<Timer>& t) { return t->cancelled; });
}

}  // namespace nk
