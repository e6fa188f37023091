/*
 * Climbs from an object through its parents, as one inactive or marked ancestor hides everything
 * below.
 */
#include "platform/core/SceneBuilding.h"

#include "platform/core/GameObject.h"

namespace nk {

bool SceneBuilding::HiddenAtStart(const GameObject& object) const {
  for (const GameObject* o = &object; o; o = o->parent())
    if (!o->activeSelf() || hiddenAtStart_.contains(o)) return true;
  return false;
}

}  // namespace nk
