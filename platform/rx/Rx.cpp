/*
 * Each source builds a cold stream: nothing is registered on the engine until Subscribe runs the
 * lambda, and each subscription gets its own timer or event connection. The engine is captured by
 * reference, so it must outlive the stream and its subscriptions.
 */
#include "platform/rx/Rx.h"

namespace nk::Rx {

Observable<std::int64_t> EveryUpdate(Engine& engine) {
  return Observable<std::int64_t>([&engine](Observable<std::int64_t>::Observer observer) {
    return engine.timers().EveryFrame([&engine, observer] { observer(engine.time().frameCount); });
  });
}

Observable<std::int64_t> Timer(Engine& engine, double seconds, TimeKind kind) {
  return Observable<std::int64_t>([&engine, seconds, kind](Observable<std::int64_t>::Observer observer) {
    // The zero second argument is the repeat period, where Interval passes its period again.
    return engine.timers().Add(seconds, 0, kind, [observer] { observer(0); });
  });
}

Observable<std::int64_t> Interval(Engine& engine, double period, TimeKind kind) {
  return Observable<std::int64_t>([&engine, period, kind](Observable<std::int64_t>::Observer observer) {
    // Created per subscription, so each observer counts from 0.
    auto count = std::make_shared<std::int64_t>(0);
    return engine.timers().Add(period, period, kind, [observer, count] { observer((*count)++); });
  });
}

Observable<bool> OnApplicationPause(Engine& engine) { return FromEvent(engine.applicationPause); }

Observable<bool> OnApplicationFocus(Engine& engine) { return FromEvent(engine.applicationFocus); }

void AddTo(Subscription subscription, GameObject& owner) { owner.Hold(std::move(subscription)); }

}  // namespace nk::Rx
