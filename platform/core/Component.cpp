/*
 * Takes a component through its life: Activate wakes and enables it, Deactivate disables it, and
 * SetEnabled and the object's activity changes both go through these two. live_ is the state they
 * share, so a repeated call runs no hook twice. Tasks are remembered weakly and stopped when the
 * object turns inactive or the component dies.
 */
#include "platform/core/Component.h"

#include "platform/core/Demangle.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace nk {

Component::~Component() { StopAllTasks(); }


const std::string& Component::name() const { return gameObject_->name(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Before attachment only the setting is kept; Activate reads it later.
  if (destroyed_ || !gameObject_) return;
  if (enabled) {
    if (gameObject_->activeInHierarchy()) Activate();
    return;
  }
  Deactivate(false);
}

void Component::Destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  gameObject_->StructureChanged();
  gameObject_->engine().loop().ScheduleDestroy(*this);
}

std::string Component::TypeName() const {
  const Component& self = *this;
  std::string name = DemangledName(typeid(self));
  // "nk::Component" becomes "Component".
  if (auto pos = name.rfind("::"); pos != std::string::npos) name = name.substr(pos + 2);
  return name;
}

TaskHandle Component::StartTask(Task<void> task, std::string_view label) {
  std::string origin = TypeName() + " on '" + gameObject_->Path() + "'";
  if (!label.empty()) origin += std::string(": ") + std::string(label);
  if (!gameObject_->activeInHierarchy() || destroyed_) {
    Log::Warning("Task {} not started: the object is inactive", origin);
    return TaskHandle();
  }
  auto record = engine().tasks().StartRecord(std::move(task), std::move(origin));
  // The task may have ended in its first run, leaving nothing to stop later. Pruning expired
  // entries here keeps finished tasks from piling up.
  if (!record->ended()) {
    std::erase_if(tasks_, [](const std::weak_ptr<TaskRecord>& r) { return r.expired(); });
    tasks_.push_back(record);
  }
  return TaskHandle(record);
}

void Component::StopAllTasks() {
  for (auto& weak : tasks_)
    TaskHandle(weak).Stop();
  tasks_.clear();
}

void Component::Activate() {
  // Nothing of a destroyed object wakes or enables again.
  if (destroyed_ || gameObject_->destroyed()) return;
  if (!awoken_) {
    awoken_ = true;
    Awake();
  }
  // Awake may have disabled the component, deactivated its object or already made it live through
  // SetEnabled, so all three are checked after it.
  if (!enabled_ || live_ || !gameObject_->activeInHierarchy()) return;
  live_ = true;
  gameObject_->StructureChanged();
  OnEnable();
  // OnEnable may have switched the component off again; registering it then would update a
  // disabled component.
  if (live_) gameObject_->engine().loop().RegisterUpdate(*this);
}

void Component::Deactivate(bool hierarchyChange) {
  // Comes before the live_ check because a disabled component can still own running tasks.
  if (hierarchyChange) StopAllTasks();
  if (!live_) return;
  live_ = false;
  gameObject_->StructureChanged();
  gameObject_->engine().loop().UnregisterUpdate(*this);
  OnDisable();
}

void Component::RunStart() {
  if (started_) return;
  started_ = true;
  Start();
}

void Component::RunOnDestroy() {
  Deactivate(true);
  // A component that never woke gets no OnDestroy.
  if (!awoken_) return;
  awoken_ = false;  // OnDestroy runs once
  OnDestroy();
}

}  // namespace nk
