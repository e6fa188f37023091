// The lifetime vocabulary of engine objects: a Ref points at an object and reads as null
// once it died (at the end of the frame it was destroyed in); WhileAlive binds a callback
// to its owner's life, with the value it gives once the owner is gone where it returns one. Listening is a Connection (Event.h), which an object can hold for
// its own life (GameObject::Hold).
#pragma once

#include <memory>
#include <type_traits>
#include <utility>

namespace nk {

// Base of everything a Ref can point at. The life token expires when the object dies.
class LifeTracked {
 public:
  LifeTracked() = default;
  // A copy is a new object with a life of its own.
  LifeTracked(const LifeTracked&) : life_(std::make_shared<char>()) {}
  LifeTracked& operator=(const LifeTracked&) { return *this; }
  virtual ~LifeTracked() = default;

  std::weak_ptr<void> LifeToken() const { return life_; }

 private:
  std::shared_ptr<void> life_ = std::make_shared<char>();
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT: null converts, as a pointer would
  Ref(T* object)  // NOLINT: a pointer converts, as a pointer would
      : object_(object), life_(object ? object->LifeToken() : std::weak_ptr<void>()) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other)  // NOLINT
      : Ref(other.get()) {}

  T* get() const { return life_.expired() ? nullptr : object_; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }
  // The address even after death: for identity, never to dereference.
  const T* address() const { return object_; }

 private:
  T* object_ = nullptr;
  std::weak_ptr<void> life_;
};

// The callback that runs fn while the owner lives and does nothing once it died.
template <class F>
auto WhileAlive(const LifeTracked* owner, F fn) {
  return [life = owner->LifeToken(), fn = std::move(fn)](auto&&... args) mutable {
    if (!life.expired()) fn(std::forward<decltype(args)>(args)...);
  };
}

// The same for a callback that returns a value: fn's while the owner lives, and otherwise
// once it died (for example the answer that leaves a server code to the central handling).
template <class F, class R>
auto WhileAlive(const LifeTracked* owner, F fn, R otherwise) {
  return [life = owner->LifeToken(), fn = std::move(fn), otherwise = std::move(otherwise)](
             auto&&... args) mutable -> std::invoke_result_t<F&, decltype(args)...> {
    if (life.expired()) return otherwise;
    return fn(std::forward<decltype(args)>(args)...);
  };
}

}  // namespace nk
