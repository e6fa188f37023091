#include "foundation/assets/ObjectTemplate.h"

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"

namespace nk {

ObjectTemplate::~ObjectTemplate() {
  // After the engine's shutdown the subtree is gone already.
  if (GameObject* root = root_.get()) root->Destroy();
}

GameObject& ObjectTemplate::Instantiate(GameObject* parent) const {
  NK_ASSERT(root_, "instantiating a template whose objects are gone");
  GameObject* target = parent ? parent : &root_->engine().scenes().active().root();
  return GameObject::Instantiate(*root_, target);
}

}  // namespace nk
