// Shortcuts that make a tween and start it on an engine's TweenManager.
#pragma once

#include <functional>
#include <memory>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace nk::Tweens {

// Drives any value from its current value (read at the start) to end.
template <class T>
ValueTween<T>& To(Engine& engine, std::function<T()> getter, std::function<void(const T&)> setter, T end,
                  double duration) {
  auto tween = std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), end, duration);
  return TweenManager::Of(engine).Add(std::move(tween));
}

// A value from from to to, reported at each step (the value tween with a per-step callback).
template <class T>
ValueTween<T>& Value(Engine& engine, T from, T to, double duration, std::function<void(const T&)> onStep) {
  auto tween = std::make_shared<ValueTween<T>>([from] { return from; }, std::move(onStep), to, duration);
  tween->From(from);
  return TweenManager::Of(engine).Add(std::move(tween));
}

// A timer as a tween: runs callback after delay seconds.
Tween& DelayedCall(Engine& engine, double delay, std::function<void()> callback);

Sequence& NewSequence(Engine& engine);

// Transform tweens of a GameObject (local values); the object is the target.
Tween& Move(GameObject& object, Vec3 end, double duration);
Tween& MoveX(GameObject& object, float end, double duration);
Tween& MoveY(GameObject& object, float end, double duration);
Tween& Scale(GameObject& object, Vec3 end, double duration);
Tween& Scale(GameObject& object, float end, double duration);
Tween& RotateZ(GameObject& object, float endDegrees, double duration);

// Kills every tween of the target.
int Kill(Engine& engine, const LifeTracked* target, bool complete = false);

}  // namespace nk::Tweens
