// Behaviour attached to a GameObject. The engine calls the hooks in this order: Awake once
// when the object is first active in the hierarchy, OnEnable each time the component
// becomes active and enabled, Start once before its first Update, Update every frame while
// active and enabled, OnDisable when it stops being so, OnDestroy once at the end of the
// frame in which it (or its object) was destroyed.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/TaskScheduler.h"

namespace nk {

class Engine;
class GameObject;
class CloneMap;

class Component : public LifeTracked {
 public:
  Component() = default;
  // A copy (for Instantiate) keeps the settings, not the attachment or the life state.
  Component(const Component& other) : LifeTracked(other), enabled_(other.enabled_) {}
  Component& operator=(const Component&) = delete;
  ~Component() override;

  GameObject& gameObject() const { return *gameObject_; }
  // Its object's engine (read every update: kept here, not looked up).
  Engine& engine() const { return *engine_; }
  const std::string& name() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const { return live_; }
  bool destroyed() const { return destroyed_; }

  template <class T>
  T* GetComponent() const;

  // Starts a task owned by this component. It runs at once up to its first wait and ends
  // when the component is destroyed or its object stops being active in the hierarchy;
  // disabling the component alone does not end it.
  TaskHandle StartTask(Task<void> task, std::string_view label = {});
  void StopAllTasks();

  // Destroys this component at the end of the frame.
  void Destroy();

  // The type's name as tree dumps show it.
  virtual std::string TypeName() const;
  // A short description of the state for tree dumps (text, value, position); may be empty.
  virtual std::string Describe() const { return {}; }
  // A copy for GameObject::Instantiate, or null when the type cannot be copied.
  virtual std::unique_ptr<Component> Clone() const { return nullptr; }
  // After a subtree is instantiated: points references into the original subtree at the
  // corresponding objects of the copy.
  virtual void RemapReferences(const CloneMap& /*map*/) {}

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class GameObject;
  friend class Loop;

  void Activate();
  void Deactivate(bool hierarchyChange);
  void RunStart();
  void RunUpdate() { Update(); }
  void RunOnDestroy();

  GameObject* gameObject_ = nullptr;
  Engine* engine_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool live_ = false;
  bool destroyed_ = false;
  std::int32_t updateSlot_ = -1;
  std::vector<std::weak_ptr<TaskRecord>> tasks_;
};

// Implements Clone through the derived type's copy constructor.
template <class Derived, class Base = Component>
class Cloneable : public Base {
 public:
  using Base::Base;
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
};

}  // namespace nk
