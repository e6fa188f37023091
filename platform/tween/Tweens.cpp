#include "platform/tween/Tweens.h"

namespace nk::Tweens {
namespace {

class CallbackTween final : public Tween {
 public:
  explicit CallbackTween(double delay) : Tween(delay) { SetEase(Ease::Linear); }

 protected:
  void Apply(float) override {}
};

template <class T>
Tween& TransformTween(GameObject& object, std::function<T(Transform&)> get, std::function<void(Transform&, const T&)> set,
                      T end, double duration) {
  Ref<GameObject> ref(&object);
  auto& tween = To<T>(
      object.engine(), [ref, get] { return ref ? get(ref->transform()) : T{}; },
      [ref, set](const T& v) {
        if (ref) set(ref->transform(), v);
      },
      end, duration);
  tween.SetTarget(&object);
  return tween;
}

}  // namespace

Tween& DelayedCall(Engine& engine, double delay, std::function<void()> callback) {
  auto tween = std::make_shared<CallbackTween>(delay);
  tween->OnComplete(std::move(callback));
  return TweenManager::Of(engine).Add(std::move(tween));
}

Sequence& NewSequence(Engine& engine) { return TweenManager::Of(engine).Add(std::make_shared<Sequence>()); }

Tween& Move(GameObject& object, Vec3 end, double duration) {
  return TransformTween<Vec3>(
      object, [](Transform& t) { return t.localPosition; }, [](Transform& t, const Vec3& v) { t.localPosition = v; },
      end, duration);
}

Tween& MoveX(GameObject& object, float end, double duration) {
  return TransformTween<float>(
      object, [](Transform& t) { return t.localPosition.x; }, [](Transform& t, const float& v) { t.localPosition.x = v; },
      end, duration);
}

Tween& MoveY(GameObject& object, float end, double duration) {
  return TransformTween<float>(
      object, [](Transform& t) { return t.localPosition.y; }, [](Transform& t, const float& v) { t.localPosition.y = v; },
      end, duration);
}

Tween& Scale(GameObject& object, Vec3 end, double duration) {
  return TransformTween<Vec3>(
      object, [](Transform& t) { return t.localScale; }, [](Transform& t, const Vec3& v) { t.localScale = v; }, end,
      duration);
}

Tween& Scale(GameObject& object, float end, double duration) { return Scale(object, Vec3(end, end, end), duration); }

Tween& RotateZ(GameObject& object, float endDegrees, double duration) {
  return TransformTween<float>(
      object, [](Transform& t) { return t.localRotationZ; },
      [](Transform& t, const float& v) { t.localRotationZ = v; }, endDegrees, duration);
}

int Kill(Engine& engine, const LifeTracked* target, bool complete) {
  return TweenManager::Of(engine).Kill(target, complete);
}

}  // namespace nk::Tweens
