// A named node of a scene: an active flag, a parent, ordered children, a transform and
// components. Parents own their children. Destruction is deferred to the end of the frame.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/Assert.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace nk {

class Scene;
class Engine;

enum class Inactive { Skip, Include };

// Position, rotation about z, and scale, relative to the parent.
struct Transform {
  Vec3 localPosition;
  float localRotationZ = 0;  // degrees
  Vec3 localScale = Vec3::One();
};

class GameObject final : public LifeTracked {
 public:
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  // Null for an object at the root of its scene.
  GameObject* parent() const;
  std::size_t childCount() const { return children_.size(); }
  GameObject& GetChild(std::size_t index) const;
  std::vector<GameObject*> Children() const;
  // Creates a child at the end of the children (or at index).
  GameObject& AddChild(std::string name, int index = -1);
  // Moves this object under a new parent (null: the root of its scene), at the end of
  // the children or at index.
  void SetParent(GameObject* parent, int index = -1);
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  bool IsChildOf(const GameObject& ancestor) const;

  template <class T, class... A>
  T& AddComponent(A&&... args) {
    auto component = std::make_unique<T>(std::forward<A>(args)...);
    T& ref = *component;
    Attach(std::move(component));
    return ref;
  }
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed()) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed()) out.push_back(t);
    return out;
  }
  // This object first, then its children depth-first in order.
  template <class T>
  T* GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
    T* found = nullptr;
    Walk(inactive, [&](const GameObject& o) {
      found = o.GetComponent<T>();
      return found == nullptr;
    });
    return found;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
    std::vector<T*> out;
    Walk(inactive, [&](const GameObject& o) {
      for (T* t : o.GetComponents<T>()) out.push_back(t);
      return true;
    });
    return out;
  }
  // This object first, then its ancestors.
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent())
      if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  std::span<const std::unique_ptr<Component>> components() const { return components_; }

  // A path of child names separated by '/', from this object; inactive children count.
  GameObject* Find(std::string_view path) const;
  // The first descendant (depth-first, in order) with this exact name; not this object.
  GameObject* FindDescendant(std::string_view name, Inactive inactive = Inactive::Include) const;
  // Visits this object and its descendants depth-first until the visitor returns false.
  // Returns false when stopped.
  bool Walk(Inactive inactive, const std::function<bool(const GameObject&)>& visit) const;

  // Destroys this object and its subtree at the end of the frame.
  void Destroy();
  bool destroyed() const { return destroyed_; }

  // Keeps this root object alive across scene changes.
  void DontDestroyOnLoad();

  // Keeps the connection until this object is freed: a listener tied to its life.
  void Hold(Connection connection) { held_.push_back(std::move(connection)); }

  Scene& scene() const { return *scene_; }
  // The engine of its scene, which stays when the object moves to another scene.
  Engine& engine() const { return *engine_; }

  // Copies a subtree (names, flags, transforms and clonable components) under parent, or
  // at the root of the original's scene. References inside the subtree are remapped.
  static GameObject& Instantiate(const GameObject& original, GameObject* parent);

  // Full path from the scene root, for logs.
  std::string Path() const;

  // The topmost ancestor below the scene root: this object for a root object.
  const GameObject& HierarchyTop() const;
  // The engine's structure version (Engine::structureVersion) when the structure of this
  // object's hierarchy (HierarchyTop and all below it) last changed: a cache of one
  // hierarchy rebuilds only once this moved on.
  std::uint64_t hierarchyChangedAt() const { return HierarchyTop().changedAt_; }

 private:
  friend class Scene;
  friend class Component;
  friend class Loop;
  friend class SceneManager;

  GameObject(Scene& scene, std::string name, GameObject* parent);
  void Attach(std::unique_ptr<Component> component);
  void RefreshActive();
  void SetSceneRecursive(Scene& scene);
  void MarkDestroyed();
  std::unique_ptr<GameObject> Detach();
  void Adopt(std::unique_ptr<GameObject> child, int index);
  static GameObject& CopyTree(const GameObject& original, GameObject& parent, CloneMap& map);
  void StructureChanged() const;

  std::string name_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool destroyed_ = false;
  bool isSceneRoot_ = false;
  // Kept on the hierarchy's top object only (see hierarchyChangedAt).
  mutable std::uint64_t changedAt_ = 0;
  Transform transform_;
  Engine* engine_;
  Scene* scene_;
  GameObject* parent_;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<Connection> held_;
};

// Maps objects and components of an instantiated original to their copies.
class CloneMap {
 public:
  GameObject* Map(const GameObject* original) const {
    auto it = objects_.find(original);
    return it == objects_.end() ? nullptr : it->second;
  }
  Component* Map(const Component* original) const {
    auto it = components_.find(original);
    return it == components_.end() ? nullptr : it->second;
  }
  // Points ref at the copy of its target when the target lies inside the original.
  template <class T>
  void Remap(Ref<T>& ref) const {
    const T* target = ref.get();
    if (!target) return;
    if constexpr (std::is_base_of_v<Component, T>) {
      if (auto* c = Map(static_cast<const Component*>(target))) ref = Ref<T>(static_cast<T*>(c));
    } else {
      if (auto* o = Map(static_cast<const GameObject*>(target))) ref = Ref<T>(o);
    }
  }

 private:
  friend class GameObject;
  std::unordered_map<const GameObject*, GameObject*> objects_;
  std::unordered_map<const Component*, Component*> components_;
};

template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}

}  // namespace nk
