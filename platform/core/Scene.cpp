/*
 * Keeps a scene's roots as children of one hidden object, so creating, listing and finding objects
 * are calls on that object. Parts to build later wait in a queue that is drained within a time
 * budget.
 */
#include "platform/core/Scene.h"

#include <chrono>

namespace nk {

Scene::Scene(Engine& engine, std::string name) : engine_(engine), name_(std::move(name)) {
  // Uses new because the constructor is private, out of make_unique's reach.
  root_ = std::unique_ptr<GameObject>(new GameObject(*this, "", nullptr));
  root_->isSceneRoot_ = true;
}

Scene::~Scene() = default;

GameObject& Scene::CreateObject(std::string name) { return root_->AddChild(std::move(name)); }

std::vector<GameObject*> Scene::Roots() const { return root_->Children(); }

GameObject* Scene::Find(std::string_view name, Inactive inactive) const { return root_->FindDescendant(name, inactive); }

std::shared_ptr<void> Scene::HoldActivation() {
  if (auto held = activationHold_.lock()) return held;
  auto hold = std::make_shared<char>();
  // Only a weak pointer is kept, so the hold ends with the last token outside.
  activationHold_ = hold;
  return hold;
}

void Scene::BuildLater(std::function<void()> part) {
  if (live_) return part();
  laterParts_.push_back(std::move(part));
}

bool Scene::BuildPending(double budgetSeconds) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = Clock::now();
  while (!laterParts_.empty()) {
    std::function<void()> part = std::move(laterParts_.front());
    // Removed before it runs, since a part may add to the queue.
    laterParts_.pop_front();
    part();
    // Tested after a part has run, so even a zero budget makes progress.
    if (std::chrono::duration<double>(Clock::now() - start).count() >= budgetSeconds) break;
  }
  return !laterParts_.empty();
}

void Scene::SetLive(bool live) {
  live_ = live;
  root_->RefreshActive();
}

}  // namespace nk
