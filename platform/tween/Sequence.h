// Tweens, intervals and callbacks on one timeline. Append puts an item after the current
// end, Join at the start of the item appended last, Insert at a given time. The sequence
// drives every child by its own clock, so time left over by one child carries into the
// next. Children belong to the sequence and are not stepped on their own.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/Tween.h"

namespace nk {

class TweenManager;

class Sequence final : public Tween {
 public:
  Sequence() : Tween(0) { SetEase(Ease::Linear); }

  // Tweens made by the Tweens helpers run on the manager: these take them over.
  Sequence& Append(Tween& tween) { return Append(Own(tween)); }
  Sequence& Join(Tween& tween) { return Join(Own(tween)); }
  Sequence& Insert(double time, Tween& tween) { return Insert(time, Own(tween)); }
  Sequence& Append(std::shared_ptr<Tween> tween);
  Sequence& Join(std::shared_ptr<Tween> tween);
  Sequence& Insert(double time, std::shared_ptr<Tween> tween);
  Sequence& AppendInterval(double seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(double time, std::function<void()> callback);

 protected:
  void ApplyPosition(double loopPosition) override;
  void Apply(float) override {}
  void OnKilled() override;

 private:
  struct Item {
    double start;
    std::shared_ptr<Tween> tween;  // null for a callback
    std::function<void()> callback;
    bool fired = false;
  };
  std::shared_ptr<Tween> Own(Tween& tween);
  void Add(double start, std::shared_ptr<Tween> tween, std::function<void()> callback);

  friend class TweenManager;
  TweenManager* manager_ = nullptr;
  std::vector<Item> items_;
  double end_ = 0;
  double lastStart_ = 0;
  double previous_ = -1;
};

}  // namespace nk
