/*
 * Builds the ready-made tweens and hands each one to the TweenManager of its engine, which owns
 * and steps it from then on. The transform shortcuts share one template that takes the field to
 * animate as a function, so a whole vector and a single component go through the same code. A
 * delayed call is a tween that changes nothing and only runs out its duration.
 */
#include "platform/tween/Tweens.h"

namespace nk::Tweens {
namespace {

class CallbackTween final : public Tween {
 public:
  explicit CallbackTween(double delay) : Tween(delay) { SetEase(Ease::Linear); }

 protected:
  void Apply(float) override {}
};

// A value of an object's transform, reached through a field accessor known when compiled;
// nothing is read or written once the object (the target) died.
template <class T, T& (*Field)(Transform&)>
class TransformTween final : public Tween {
 public:
  TransformTween(GameObject& object, T end, double duration) : Tween(duration), object_(object), end_(end) {
    // object_ is a bare reference, so the target is what lets targetAlive guard each access; it is
    // also what Kill matches on.
    SetTarget(&object);
  }

 protected:
  void Begin() override {
    // Read here and not in the constructor, so the tween departs from the value the object has
    // when it begins.
    if (targetAlive()) start_ = Field(object_.transform());
  }
  void Apply(float eased) override {
    if (targetAlive()) Field(object_.transform()) = TweenLerp(start_, end_, eased);
  }

 private:
  GameObject& object_;
  T start_{};
  T end_;
};

template <class T, T& (*Field)(Transform&)>
Tween& TransformOf(GameObject& object, T end, double duration) {
  return TweenManager::Of(object.engine()).Add(std::make_shared<TransformTween<T, Field>>(object, end, duration));
}

Vec3& Position(Transform& t) { return t.localPosition; }
// Single components leave the others alone: MoveX and MoveY can run on one object together, while
// Move writes x, y and z at each step.
float& PositionX(Transform& t) { return t.localPosition.x; }
float& PositionY(Transform& t) { return t.localPosition.y; }
Vec3& LocalScale(Transform& t) { return t.localScale; }
float& RotationZ(Transform& t) { return t.localRotationZ; }

}  // namespace

Tween& DelayedCall(Engine& engine, double delay, std::function<void()> callback) {
  auto tween = std::make_shared<CallbackTween>(delay);
  tween->OnComplete(std::move(callback));
  return TweenManager::Of(engine).Add(std::move(tween));
}

Sequence& NewSequence(Engine& engine) { return TweenManager::Of(engine).Add(std::make_shared<Sequence>()); }

Tween& Move(GameObject& object, Vec3 end, double duration) { return TransformOf<Vec3, Position>(object, end, duration); }

Tween& MoveX(GameObject& object, float end, double duration) {
  return TransformOf<float, PositionX>(object, end, duration);
}

Tween& MoveY(GameObject& object, float end, double duration) {
  return TransformOf<float, PositionY>(object, end, duration);
}

Tween& Scale(GameObject& object, Vec3 end, double duration) {
  return TransformOf<Vec3, LocalScale>(object, end, duration);
}

// Sets z to the same end value as x and y.
Tween& Scale(GameObject& object, float end, double duration) { return Scale(object, Vec3(end, end, end), duration); }

Tween& RotateZ(GameObject& object, float endDegrees, double duration) {
  return TransformOf<float, RotationZ>(object, endDegrees, duration);
}

int Kill(Engine& engine, const LifeTracked* target, bool complete) {
  return TweenManager::Of(engine).Kill(target, complete);
}

}  // namespace nk::Tweens
