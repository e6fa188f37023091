// Steps every running tween of one engine in the loop's tween phase, and ends tweens whose
// target died. Reach it as engine.Service<TweenManager>(), or through the Tweens helpers.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/Loop.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"

namespace nk {

class Engine;

class TweenManager final : public System {
 public:
  explicit TweenManager(Engine& engine);
  ~TweenManager() override;

  // Starts stepping the tween from this frame's tween phase (the next one when added
  // during the tween phase). Returns it for chaining.
  template <class T>
  T& Add(std::shared_ptr<T> tween) {
    T& ref = *tween;
    if constexpr (std::is_same_v<T, Sequence>) ref.manager_ = this;
    (stepping_ ? added_ : tweens_).push_back(std::move(tween));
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
  std::vector<std::shared_ptr<Tween>> tweens_;
  std::vector<std::shared_ptr<Tween>> added_;
  bool stepping_ = false;
};

}  // namespace nk
