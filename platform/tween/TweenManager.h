// Steps every running tween of one engine in the loop's tween phase, and ends tweens whose
// target died. Reach it as TweenManager::Of(engine), or through the Tweens helpers.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/FrameList.h"
#include "platform/core/Loop.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/core/Engine.h"

namespace nk {

class Engine;

class TweenManager final : public System, public PerEngine<TweenManager> {
 public:
  explicit TweenManager(Engine& engine);
  ~TweenManager() override;

  // Starts stepping the tween from this frame's tween phase (the next one when added
  // during the tween phase). Returns it for chaining.
  template <class T>
  T& Add(std::shared_ptr<T> tween) {
    T& ref = *tween;
    if constexpr (std::is_same_v<T, Sequence>) ref.manager_ = this;
    tweens_.Add(std::move(tween));
    return ref;
  }
  // Takes a tween out of the manager (it becomes a child of a sequence).
  std::shared_ptr<Tween> Detach(Tween& tween);

  // Kills every tween of the target; returns how many.
  int Kill(const LifeTracked* target, bool complete = false);
  void KillAll(bool complete = false);
  int PlayingCount() const;

  void Step(Engine& engine) override;

 private:
  Engine& engine_;
  FrameList<std::shared_ptr<Tween>> tweens_;
};

}  // namespace nk
