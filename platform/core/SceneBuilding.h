// The scene whose builder runs now, the moment it is done, and the moment it goes live: what
// a builder asks for can be sorted once the whole scene is made (which objects it shows,
// which it hides), before anything can activate it. Set by the scene manager.
#pragma once

#include <unordered_set>

#include "platform/core/Engine.h"
#include "platform/core/Event.h"

namespace nk {

class GameObject;
class Scene;

class SceneBuilding : public PerEngine<SceneBuilding> {
 public:
  explicit SceneBuilding(Engine&) {}

  // Null outside a builder.
  Scene* scene() const { return scene_; }
  // Fires once a builder has made the scene's objects.
  Event<Scene&> built;

  // Marks an object of the scene being built that the scene hides as it starts (a screen
  // other than the first); forgotten once the build is over.
  void HideAtStart(const GameObject& object) { hiddenAtStart_.insert(&object); }
  // Whether the object is hidden when its scene starts: it or a parent inactive or marked.
  bool HiddenAtStart(const GameObject& object) const;
  // While a built scene goes live: its objects wake (and are enabled) all at once, also
  // those it hides again as it starts.
  bool waking() const { return waking_; }

 private:
  friend class SceneManager;
  Scene* scene_ = nullptr;
  bool waking_ = false;
  std::unordered_set<const GameObject*> hiddenAtStart_;
};

}  // namespace nk
