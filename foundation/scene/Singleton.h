// Base of the scene-wide singleton components. The first live instance wins; a later copy
// destroys its whole object when it wakes. An instance with dontDestroy set survives scene
// changes. There is no lazy creation: Instance() is null until the object exists, and
// again once it is destroyed (so the next scene's copy takes over).
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace nk {

template <class T>
class Singleton : public Component {
 public:
  bool dontDestroy = false;

  static T* Instance() {
    T* live = instance_.get();
    return live && !live->gameObject().destroyed() ? live : nullptr;
  }

 protected:
  // Subclasses that override Awake call this first and stop when it returns false.
  bool RegisterInstance() {
    T* live = Instance();
    if (live && live != static_cast<T*>(this)) {
      gameObject().Destroy();
      return false;
    }
    instance_ = static_cast<T*>(this);
    if (dontDestroy) {
      GameObject* root = &gameObject();
      while (root->parent()) root = root->parent();
      root->DontDestroyOnLoad();
    }
    return true;
  }
  void Awake() override { RegisterInstance(); }

 private:
  static inline Ref<T> instance_;
};

}  // namespace nk
