/*
 * Climbs from its own object to the topmost parent and marks that one to survive scene changes.
 */
#include "foundation/scene/DontDestroy.h"

#include "platform/core/GameObject.h"

namespace nk {

void DontDestroy::Awake() {
  GameObject* root = &gameObject();
  while (root->parent()) root = root->parent();
  root->DontDestroyOnLoad();
}

}  // namespace nk
