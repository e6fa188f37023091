// Callbacks due at a time (scaled or real), once or periodically, run in the loop's timer
// phase. A timer ends when its connection is dropped or its owner dies.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace nk {

class Engine;

enum class TimeKind { Scaled, Real };

class TimerQueue {
 public:
  explicit TimerQueue(Engine& engine) : engine_(engine) {}

  // Runs fn once at the first frame at least delay seconds from now, then every period
  // seconds when period > 0 (at most once a frame). Never in the frame it was added.
  [[nodiscard]] Connection Add(double delay, double period, TimeKind kind, std::function<void()> fn,
                               const LifeTracked* owner = nullptr);
  // Runs fn in every frame's timer phase, from the next frame on.
  [[nodiscard]] Connection EveryFrame(std::function<void()> fn, const LifeTracked* owner = nullptr);
  void RunDue();
  void Clear() { timers_.clear(); }
  std::size_t size() const { return timers_.size(); }

 private:
  struct Timer {
    std::uint64_t id;
    double due;
    double period;
    TimeKind kind;
    std::int64_t addedFrame;
    std::function<void()> fn;
    std::weak_ptr<void> ownerLife;
    bool hasOwner;
    bool cancelled = false;
    bool everyFrame = false;
  };
  Engine& engine_;
  std::vector<std::shared_ptr<Timer>> timers_;
  std::uint64_t nextId_ = 0;
};

}  // namespace nk
