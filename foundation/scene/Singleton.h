// Base of the scene-wide singleton components, one per engine: T::InScene(engine) is the live
// instance of that engine, or null. The name says what a per-engine service's T::Of (a
// reference, never null) does not: the scene may have no such object. The first live
// instance wins; a later copy destroys its whole object when it wakes, and runs no other
// hook. An instance with dontDestroy set survives scene changes. There is no lazy creation:
// InScene is null until the object has woken, and again once it is destroyed (so the next
// scene's copy takes over).
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace nk {

template <class T, class Base = Component>
class Singleton : public Base {
 public:
  bool dontDestroy = false;

  static T* InScene(Engine& engine) {
    T* live = PerEngine<Slot>::Of(engine).instance.get();
    return live && !live->gameObject().destroyed() ? live : nullptr;
  }

 protected:
  // Subclasses that override Awake call this first and stop when it returns false.
  bool RegisterInstance() {
    T* live = InScene(this->engine());
    if (live && live != static_cast<T*>(this)) {
      this->gameObject().Destroy();
      return false;
    }
    PerEngine<Slot>::Of(this->engine()).instance = static_cast<T*>(this);
    if (dontDestroy) {
      GameObject* root = &this->gameObject();
      while (root->parent()) root = root->parent();
      root->DontDestroyOnLoad();
    }
    return true;
  }
  void Awake() override { RegisterInstance(); }

 private:
  struct Slot {
    explicit Slot(Engine& /*engine*/) {}
    Ref<T> instance;
  };
};

}  // namespace nk
