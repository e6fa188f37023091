// Callbacks due at a time (scaled or real), once or periodically, run in the loop's timer
// phase. A timer ends when its connection is dropped.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/core/Event.h"
#include "platform/core/FrameList.h"
#include "platform/core/Time.h"

namespace nk {

class Engine;

class TimerQueue {
 public:
  explicit TimerQueue(Engine& engine) : engine_(engine) {}

  // Runs fn once at the first frame at least delay seconds from now, then every period
  // seconds when period > 0 (at most once a frame). Never in the frame it was added.
  [[nodiscard]] Connection Add(double delay, double period, TimeKind kind, std::function<void()> fn);
  // Runs fn once in the timer phase of the frame `frames` frames from now (the next frame
  // for 1 or less), whatever the frames' lengths.
  [[nodiscard]] Connection AfterFrames(int frames, std::function<void()> fn);
  // Runs fn in every frame's timer phase, from the next frame on.
  [[nodiscard]] Connection EveryFrame(std::function<void()> fn);
  void RunDue();
  void Clear() { timers_.TakeAll(); }
  std::size_t size() const { return timers_.size(); }

 private:
  struct Timer {
    double due;
    double period;
    TimeKind kind;
    std::int64_t addedFrame;
    std::function<void()> fn;
    bool everyFrame = false;
    // The frame AfterFrames runs in; 0 for the timers by time.
    std::int64_t dueFrame = 0;
    bool cancelled = false;
  };
  Connection Insert(std::shared_ptr<Timer> timer);
  void Run(Timer& timer, const Time& time);

  Engine& engine_;
  FrameList<std::shared_ptr<Timer>> timers_;
};

}  // namespace nk
