// Sources of streams on one engine: every frame, timers, value changes, and the app's
// pause and focus. Every source emits on the main thread, in the loop's timer phase
// (value changes and frames) or where the engine raises the event (pause, focus).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/rx/Observable.h"

namespace nk::Rx {

// Emits the frame count once per frame, from the next frame on.
Observable<std::int64_t> EveryUpdate(Engine& engine);
// Emits 0 once, at the first frame at least seconds from the subscription.
Observable<std::int64_t> Timer(Engine& engine, double seconds, TimeKind kind = TimeKind::Scaled);
// Emits 0, 1, 2... every period seconds.
Observable<std::int64_t> Interval(Engine& engine, double period, TimeKind kind = TimeKind::Scaled);
Observable<bool> OnApplicationPause(Engine& engine);
Observable<bool> OnApplicationFocus(Engine& engine);

// Reads the value once per frame and emits it on the first frame and whenever it changed.
template <class T>
Observable<T> EveryValueChanged(Engine& engine, std::function<T()> read) {
  return Observable<T>([&engine, read](typename Observable<T>::Observer observer) {
    auto last = std::make_shared<std::optional<T>>();
    return engine.timers().EveryFrame([read, observer, last] {
      T value = read();
      if (*last && **last == value) return;
      *last = value;
      observer(value);
    });
  });
}

// Keeps the subscription until the owner's object is destroyed.
void AddTo(Subscription subscription, GameObject& owner);
inline void AddTo(Subscription subscription, Component& owner) { AddTo(std::move(subscription), owner.gameObject()); }

}  // namespace nk::Rx
