#include "platform/core/Loop.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace nk {
namespace {
constexpr std::int32_t kPendingSlot = -2;
}

// The order of one frame. Everything that runs per frame runs from here.
void Loop::Step(double dt) {
  BeginFrame(dt);
  RunSystems(Phase::Audio);
  RunSystems(Phase::Input);
  RunPosted();
  RunUpdates();
  engine_.tasks().RunDue();
  engine_.timers().RunDue();
  RunSystems(Phase::Tweens);
  RunSystems(Phase::Animators);
  RunSystems(Phase::Layout);
  RunSystems(Phase::Draw);
  SweepDestroyed();
  engine_.scenes().ActivatePending();
}

void Loop::BeginFrame(double dt) {
  if (engine_.framesWaitForWorkers()) engine_.WaitForWorkers(5);
  Time& t = engine_.time_;
  t.frameCount += 1;
  t.unscaledDeltaTime = static_cast<float>(dt);
  t.deltaTime = static_cast<float>(dt * t.timeScale);
  t.unscaledTime += dt;
  t.time += dt * t.timeScale;
  engine_.clock().OnStep(dt);
  t.realtimeSinceStartup = engine_.clock().MonotonicSeconds() - engine_.startMonotonic_;
}

void Loop::AddSystem(Phase phase, System* system) { systems_.emplace_back(phase, system); }

void Loop::RemoveSystem(System* system) {
  for (auto& entry : systems_)
    if (entry.second == system) entry.second = nullptr;
}

void Loop::RunSystems(Phase phase) {
  const std::size_t count = systems_.size();
  for (std::size_t i = 0; i < count; ++i)
    if (systems_[i].first == phase && systems_[i].second) systems_[i].second->Step(engine_);
  std::erase_if(systems_, [](const auto& entry) { return entry.second == nullptr; });
}

void Loop::Post(std::function<void()> fn) {
  std::lock_guard lock(postedMutex_);
  posted_.push_back(std::move(fn));
}

void Loop::RunPosted() {
  std::vector<std::function<void()>> calls;
  {
    std::lock_guard lock(postedMutex_);
    calls.swap(posted_);
  }
  for (auto& call : calls) {
    try {
      call();
    } catch (const std::exception& e) {
      Log::Error("A posted call failed: {}", e.what());
    }
  }
}

void Loop::RegisterUpdate(Component& component) {
  if (component.updateSlot_ != -1) return;
  component.updateSlot_ = kPendingSlot;
  added_.push_back(&component);
}

void Loop::UnregisterUpdate(Component& component) {
  if (component.updateSlot_ >= 0) {
    updates_[component.updateSlot_] = nullptr;
    ++holes_;
  } else if (component.updateSlot_ == kPendingSlot) {
    std::replace(added_.begin(), added_.end(), &component, static_cast<Component*>(nullptr));
  }
  component.updateSlot_ = -1;
}

void Loop::RunUpdates() {
  // Components enabled since the last update phase join now, and start first.
  std::vector<Component*> joined;
  joined.swap(added_);
  for (Component* c : joined) {
    if (!c) continue;
    c->updateSlot_ = static_cast<std::int32_t>(updates_.size());
    updates_.push_back(c);
  }
  for (Component* c : joined)
    if (c && c->live_ && !c->destroyed_) c->RunStart();
  // Components enabled during this phase wait in added_ for the next frame.
  const std::size_t count = updates_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = updates_[i];
    if (c && !c->destroyed_ && !c->gameObject_->destroyed()) c->RunUpdate();
  }
  if (holes_ == 0) return;
  std::erase(updates_, nullptr);
  for (std::size_t i = 0; i < updates_.size(); ++i) updates_[i]->updateSlot_ = static_cast<std::int32_t>(i);
  holes_ = 0;
}

void Loop::ScheduleDestroy(GameObject& object) { doomedObjects_.push_back(&object); }

void Loop::ScheduleDestroy(Component& component) { doomedComponents_.push_back(&component); }

void Loop::SweepDestroyed() {
  // Hooks may destroy more: repeat until nothing is left.
  while (!doomedObjects_.empty() || !doomedComponents_.empty()) {
    auto objects = std::move(doomedObjects_);
    auto components = std::move(doomedComponents_);
    doomedObjects_.clear();
    doomedComponents_.clear();
    // First every hook, while every pointer is still valid...
    for (Component* c : components)
      if (!c->gameObject().destroyed()) c->RunOnDestroy();
    for (GameObject* o : objects) {
      o->RefreshActive();  // destroyed objects are inactive: OnDisable
      std::vector<GameObject*> subtree{o};
      for (std::size_t i = 0; i < subtree.size(); ++i)
        for (auto& child : subtree[i]->children_) subtree.push_back(child.get());
      for (GameObject* node : subtree)
        for (std::size_t i = 0; i < node->components_.size(); ++i) node->components_[i]->RunOnDestroy();
    }
    // ...then the deletions.
    for (Component* c : components) {
      GameObject& owner = c->gameObject();
      if (owner.destroyed()) continue;
      std::erase_if(owner.components_, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
    }
    for (GameObject* o : objects) {
      if (o->parent_ && o->parent_->destroyed_) continue;  // goes with its ancestor
      o->Detach();
    }
  }
}

}  // namespace nk
