// The few reactive streams the app uses: a stream is a way to subscribe an observer, and a
// subscription is an RAII Connection that ends the observation when dropped (or when its
// owner dies, with AddTo). Operators: Where, Select, Take, Skip.
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "platform/core/Event.h"

namespace nk {

using Subscription = Connection;

template <class T>
class Observable {
 public:
  using Observer = std::function<void(const T&)>;
  using SubscribeFunction = std::function<Subscription(Observer)>;

  explicit Observable(SubscribeFunction subscribe) : subscribe_(std::move(subscribe)) {}

  [[nodiscard]] Subscription Subscribe(Observer observer) const { return subscribe_(std::move(observer)); }

  Observable Where(std::function<bool(const T&)> predicate) const {
    auto source = subscribe_;
    return Observable([source, predicate](Observer observer) {
      return source([predicate, observer](const T& v) {
        if (predicate(v)) observer(v);
      });
    });
  }

  template <class F, class R = std::invoke_result_t<F, const T&>>
  Observable<R> Select(F map) const {
    auto source = subscribe_;
    return Observable<R>([source, map](typename Observable<R>::Observer observer) {
      return source([map, observer](const T& v) { observer(map(v)); });
    });
  }

  // The first count values, then the upstream subscription ends.
  Observable Take(int count) const {
    auto source = subscribe_;
    return Observable([source, count](Observer observer) {
      struct State {
        int left;
        Subscription upstream;
        bool done = false;
      };
      auto state = std::make_shared<State>(State{count, {}});
      if (count <= 0) return Subscription();
      state->upstream = source([state, observer](const T& v) {
        if (state->done) return;
        if (--state->left <= 0) state->done = true;
        observer(v);
        // Ending the upstream here would destroy the running handler: it ends when the
        // subscription is dropped, and emits nothing more.
      });
      return Subscription([state] {
        state->done = true;
        state->upstream.Disconnect();
      });
    });
  }
  Observable First() const { return Take(1); }

  Observable Skip(int count) const {
    auto source = subscribe_;
    return Observable([source, count](Observer observer) {
      auto left = std::make_shared<int>(count);
      return source([left, observer](const T& v) {
        if (*left > 0) {
          --*left;
          return;
        }
        observer(v);
      });
    });
  }

 private:
  SubscribeFunction subscribe_;
};

// A stream of an event's invocations.
template <class T>
Observable<T> FromEvent(Event<T>& event) {
  return Observable<T>([&event](typename Observable<T>::Observer observer) { return event.Connect(std::move(observer)); });
}

}  // namespace nk
