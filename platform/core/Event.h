// A multicast event with RAII connections: a Connection disconnects when destroyed, so a
// handler never outlives the owner that holds its connection.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace nk {

class Connection {
 public:
  Connection() = default;
  explicit Connection(std::function<void()> disconnect) : disconnect_(std::move(disconnect)) {}
  Connection(Connection&& other) noexcept : disconnect_(std::exchange(other.disconnect_, nullptr)) {}
  Connection& operator=(Connection&& other) noexcept {
    if (this != &other) {
      Disconnect();
      disconnect_ = std::exchange(other.disconnect_, nullptr);
    }
    return *this;
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  ~Connection() { Disconnect(); }

  void Disconnect() {
    if (auto d = std::exchange(disconnect_, nullptr)) d();
  }
  bool connected() const { return static_cast<bool>(disconnect_); }
  // Leaves the handler connected for the life of the event.
  void Release() { disconnect_ = nullptr; }

 private:
  std::function<void()> disconnect_;
};

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;
  ~Event() { state_->alive = false; }

  // Handlers added while the event fires first run at the next Invoke; handlers removed
  // while it fires do not run again.
  [[nodiscard]] Connection Connect(Handler handler) {
    const std::uint64_t id = ++state_->nextId;
    state_->handlers.push_back({id, std::make_shared<Handler>(std::move(handler))});
    std::weak_ptr<State> weak = state_;
    return Connection([weak, id] {
      if (auto s = weak.lock()) s->Remove(id);
    });
  }

  void Invoke(Args... args) {
    auto snapshot = state_->handlers;
    auto keep = state_;
    for (auto& entry : snapshot) {
      if (!keep->alive) return;
      if (!keep->Contains(entry.id)) continue;
      (*entry.handler)(args...);
    }
  }

  void Clear() { state_->handlers.clear(); }
  std::size_t size() const { return state_->handlers.size(); }

 private:
  struct Entry {
    std::uint64_t id;
    std::shared_ptr<Handler> handler;
  };
  struct State {
    std::vector<Entry> handlers;
    std::uint64_t nextId = 0;
    bool alive = true;
    void Remove(std::uint64_t id) {
      std::erase_if(handlers, [id](const Entry& e) { return e.id == id; });
    }
    bool Contains(std::uint64_t id) const {
      for (const auto& e : handlers)
        if (e.id == id) return true;
      return false;
    }
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace nk
