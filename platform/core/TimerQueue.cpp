/*
 * Keeps callbacks as shared Timer records and runs the due ones each time RunDue is called. Add,
 * EveryFrame and AfterFrames fill in a record and pass it to Insert, whose Connection merely marks
 * it cancelled. RunDue then joins new timers, passes each to Run and sweeps out the cancelled
 * ones.
 */
#include "platform/core/TimerQueue.h"

#include <algorithm>

#include "platform/core/Engine.h"

namespace nk {

Connection TimerQueue::Add(double delay, double period, TimeKind kind, std::function<void()> fn) {
  const Time& time = engine_.time();
  return Insert(std::make_shared<Timer>(Timer{time.Now(kind) + delay, period, kind, time.frameCount, std::move(fn)}));
}

Connection TimerQueue::EveryFrame(std::function<void()> fn) {
  auto timer = std::make_shared<Timer>(Timer{0, 0, TimeKind::Real, engine_.time().frameCount, std::move(fn)});
  timer->everyFrame = true;
  return Insert(std::move(timer));
}

Connection TimerQueue::AfterFrames(int frames, std::function<void()> fn) {
  const std::int64_t now = engine_.time().frameCount;
  auto timer = std::make_shared<Timer>(Timer{0, 0, TimeKind::Real, now, std::move(fn)});
  timer->dueFrame = now + std::max(frames, 1);
  return Insert(std::move(timer));
}

Connection TimerQueue::Insert(std::shared_ptr<Timer> timer) {
  std::weak_ptr<Timer> weak = timer;
  timers_.Add(std::move(timer));
  return Connection([weak] {
    if (auto t = weak.lock()) t->cancelled = true;
  });
}

void TimerQueue::Run(Timer& timer, const Time& time) {
  constexpr double kEpsilon = 1e-7;
  // A timer added in frame 10 can first run in frame 11, even with no delay.
  if (timer.cancelled || timer.addedFrame >= time.frameCount) return;
  if (timer.everyFrame) {
    timer.fn();
    return;
  }
  if (timer.dueFrame > 0) {
    if (time.frameCount < timer.dueFrame) return;
    // Set before the call, so an exception from fn cannot leave the timer to fire again.
    timer.cancelled = true;
    timer.fn();
    return;
  }
  const double now = time.Now(timer.kind);
  if (now + kEpsilon < timer.due) return;
  if (timer.period > 0) {
    timer.due += timer.period;
    // With period 1 and due 5, a run at 8.5 gives 6, still past, so due becomes 9.5: missed
    // periods are dropped.
    if (timer.due + kEpsilon <= now) timer.due = now + timer.period;
  } else {
    timer.cancelled = true;
  }
  timer.fn();
}

void TimerQueue::RunDue() {
  const Time& time = engine_.time();
  timers_.Join();
  // A callback may drop its own connection: the timer stays alive until the sweep.
  timers_.Visit([&](const std::shared_ptr<Timer>& timer) { Run(*timer, time); });
  timers_.Sweep([](const std::shared_ptr<Timer>& t) { return t->cancelled; });
}

}  // namespace nk
