/*
 * Drives one frame: time advances first, then systems, posted calls, component updates, tasks and
 * timers run in a fixed order, and destroyed things are freed before a pending scene is activated.
 * Components are kept in a list and remember their own position in it, so that they can leave it
 * without a search. Destruction only queues a pointer; the sweep later runs the hooks and then
 * deletes.
 */
#include "platform/core/Loop.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace nk {
namespace {
// Marks a component that was added but has not joined the list yet. Otherwise updateSlot_ is -1
// when unregistered, or the component's index in updates_.
constexpr std::int32_t kQueuedSlot = -2;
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
  RunSystems(Phase::Models);
  RunSystems(Phase::Layout);
  SweepDestroyed();
  engine_.scenes().ActivatePending();
}

void Loop::BeginFrame(double dt) {
  if (engine_.framesWaitForWorkers()) engine_.WaitForWorkers(Engine::kFrameWorkerWaitSeconds);
  Time& t = engine_.time_;
  t.frameCount += 1;
  t.unscaledDeltaTime = static_cast<float>(dt);
  // Only the scaled values follow timeScale: a dt of 0.02 at timeScale 0.5 gives a deltaTime of
  // 0.01 and an unscaledDeltaTime of 0.02.
  t.deltaTime = static_cast<float>(dt * t.timeScale);
  t.unscaledTime += dt;
  t.time += dt * t.timeScale;
  // The clock is stepped before it is read below, so realtimeSinceStartup belongs to this frame.
  engine_.clock().OnStep(dt);
  t.realtimeSinceStartup = engine_.clock().MonotonicSeconds() - engine_.startMonotonic_;
}

void Loop::AddSystem(Phase phase, System* system) { systems_[static_cast<std::size_t>(phase)].Add(system); }

void Loop::RemoveSystem(System* system) {
  // The phase of a system is not recorded, so each phase's list is tried.
  for (auto& systems : systems_) systems.Remove(system);
}

void Loop::RunSystems(Phase phase) {
  FrameList<System*>& systems = systems_[static_cast<std::size_t>(phase)];
  systems.Join();
  systems.Visit([this](System* system) { system->Step(engine_); });
  systems.Sweep();
}

void Loop::Post(std::function<void()> fn) {
  std::lock_guard lock(postedMutex_);
  posted_.push_back(std::move(fn));
}

void Loop::RunPosted() {
  std::vector<std::function<void()>> calls;
  {
    std::lock_guard lock(postedMutex_);
    // Taking the whole batch lets the calls run without the lock. A call may therefore Post again,
    // and that one waits for the next frame.
    calls.swap(posted_);
  }
  for (auto& call : calls) {
    // Caught per call, so one that throws a standard exception does not stop those after it.
    try {
      call();
    } catch (const std::exception& e) {
      Log::Error("A posted call failed: {}", e.what());
    }
  }
}

void Loop::RegisterUpdate(Component& component) {
  if (component.updateSlot_ != -1) return;
  component.updateSlot_ = kQueuedSlot;
  updates_.Add(&component);
}

void Loop::UnregisterUpdate(Component& component) {
  if (component.updateSlot_ >= 0) updates_.RemoveAt(static_cast<std::size_t>(component.updateSlot_));
  // A queued component has no index yet, so it is removed by pointer.
  if (component.updateSlot_ == kQueuedSlot) updates_.Remove(&component);
  component.updateSlot_ = -1;
}

bool Loop::HooksRun(const Component& c) { return c.live_ && !c.destroyed_ && !c.gameObject_->destroyed(); }

void Loop::RunUpdates() {
  // Components enabled since the last update phase join now, and start first.
  const std::size_t first = updates_.joinedCount();
  std::span<Component*> joined = updates_.Join();
  // New entries sit behind the earlier ones: with 3 joined before and 2 joining now, the new slots
  // are 3 and 4.
  for (std::size_t i = 0; i < joined.size(); ++i) joined[i]->updateSlot_ = static_cast<std::int32_t>(first + i);
  for (Component*& c : joined)
    if (c && HooksRun(*c)) c->RunStart();
  // Components enabled during this phase wait for the next frame.
  // A destroyed object's components have left the list (GameObject::MarkDestroyed).
  updates_.Visit([](Component* c) {
    if (c->live_ && !c->destroyed_) c->RunUpdate();
  });
  if (!updates_.Sweep()) return;
  // RemoveAt relies on slots matching list positions, so they are renumbered after a sweep that
  // changed the list.
  for (std::size_t i = 0; i < updates_.joinedCount(); ++i) updates_[i]->updateSlot_ = static_cast<std::int32_t>(i);
}

void Loop::ScheduleDestroy(GameObject& object) { doomedObjects_.push_back(&object); }

void Loop::ScheduleDestroy(Component& component) { doomedComponents_.push_back(&component); }

void Loop::SweepDestroyed() {
  // Hooks may destroy more: repeat until nothing is left.
  while (!doomedObjects_.empty() || !doomedComponents_.empty()) {
    // The batch is moved out so that whatever the hooks destroy lands in the emptied lists and is
    // handled by the next round.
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
      // Walks by index because push_back may reallocate the vector, which would invalidate
      // iterators. Parents come before their children.
      for (std::size_t i = 0; i < subtree.size(); ++i)
        for (auto& child : subtree[i]->children_) subtree.push_back(child.get());
      for (GameObject* node : subtree)
        for (std::size_t i = 0; i < node->components_.size(); ++i) node->components_[i]->RunOnDestroy();
    }
    // ...then the deletions.
    for (Component* c : components) {
      // Components go before objects: the owner is read through the component, which is gone once
      // its object is freed.
      GameObject& owner = c->gameObject();
      if (owner.destroyed()) continue;
      std::erase_if(owner.components_, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
    }
    for (GameObject* o : objects) {
      if (o->parent_ && o->parent_->destroyed_) continue;  // goes with its ancestor
      // Detach hands back the owning pointer. Dropping it here frees the object and its subtree.
      o->Detach();
    }
  }
}

}  // namespace nk
