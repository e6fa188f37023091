// The listeners of a widget's event (a button's click, a slider's value change): added,
// removed one by one through the id AddListener gave, or cleared. A listener that must
// stop with its owner is bound to it (WhileAlive). A copy of a widget starts without
// listeners.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <utility>

#include "platform/core/Event.h"

namespace nk {

using ListenerId = std::uint64_t;

template <class... Args>
class ListenerList {
 public:
  using Listener = std::function<void(Args...)>;

  ListenerList() = default;
  ListenerList(const ListenerList&) {}
  ListenerList& operator=(const ListenerList&) = delete;

  ListenerId AddListener(Listener listener) {
    const ListenerId id = ++nextId_;
    connections_.emplace(id, event_.Connect(std::move(listener)));
    return id;
  }
  void RemoveListener(ListenerId id) { connections_.erase(id); }
  void RemoveAllListeners() { connections_.clear(); }
  std::size_t listenerCount() const { return connections_.size(); }

  // Listeners added while it runs first run at the next Invoke; removed ones stop at once.
  void Invoke(Args... args) { event_.Invoke(args...); }

 private:
  Event<Args...> event_;
  std::map<ListenerId, Connection> connections_;
  ListenerId nextId_ = 0;
};

}  // namespace nk
