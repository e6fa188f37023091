// Weak references to engine objects. An object destroyed at the end of a frame reads as
// null through every Ref to it from then on, as the engine's own references do.
#pragma once

#include <memory>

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

}  // namespace nk
