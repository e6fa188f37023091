// An object template: a subtree of objects kept out of every scene's life (under an
// inactive holder, so no component of it wakes), to be copied into a scene. Made by the
// ObjectTemplateLibrary; the subtree goes when the last holder of the template lets go.
#pragma once

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace nk {

class ObjectTemplate {
 public:
  explicit ObjectTemplate(GameObject& root) : root_(&root) {}
  ~ObjectTemplate();
  ObjectTemplate(const ObjectTemplate&) = delete;
  ObjectTemplate& operator=(const ObjectTemplate&) = delete;

  const std::string& name() const { return root_->name(); }
  // The template's own objects, to read (components found on them are asleep).
  const GameObject& root() const { return *root_; }
  // A live copy under parent, or at the root of the active scene when parent is null.
  GameObject& Instantiate(GameObject* parent = nullptr) const;

 private:
  Ref<GameObject> root_;
};

}  // namespace nk
