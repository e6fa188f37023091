#include "platform/tween/TweenManager.h"

#include <algorithm>

#include "platform/core/Engine.h"

namespace nk {

TweenManager::TweenManager(Engine& engine) : engine_(engine) { engine.loop().AddSystem(Phase::Tweens, this); }

TweenManager::~TweenManager() { engine_.loop().RemoveSystem(this); }

std::shared_ptr<Tween> TweenManager::Detach(Tween& tween) {
  for (auto* list : {&tweens_, &added_}) {
    auto it = std::find_if(list->begin(), list->end(), [&](const auto& t) { return t.get() == &tween; });
    if (it == list->end()) continue;
    auto owned = *it;
    *it = nullptr;
    return owned;
  }
  return tween.shared_from_this();
}

int TweenManager::Kill(const LifeTracked* target, bool complete) {
  int count = 0;
  for (auto* list : {&tweens_, &added_})
    for (std::size_t i = 0; i < list->size(); ++i) {
      auto t = (*list)[i];
      if (t && t->isActive() && t->target() == target) {
        t->Kill(complete);
        ++count;
      }
    }
  return count;
}

void TweenManager::KillAll(bool complete) {
  for (auto* list : {&tweens_, &added_})
    for (std::size_t i = 0; i < list->size(); ++i)
      if (auto t = (*list)[i]) t->Kill(complete);
}

int TweenManager::PlayingCount() const {
  int count = 0;
  for (auto* list : {&tweens_, &added_})
    for (const auto& t : *list)
      if (t && t->isActive()) ++count;
  return count;
}

void TweenManager::Step(Engine& engine) {
  const Time& time = engine.time();
  stepping_ = true;
  const std::size_t count = tweens_.size();
  for (std::size_t i = 0; i < count; ++i) {
    auto tween = tweens_[i];
    if (!tween || !tween->isActive()) continue;
    if (!tween->targetAlive()) {
      tween->Kill();
      continue;
    }
    tween->Step(tween->timeKind() == TimeKind::Scaled ? time.deltaTime : time.unscaledDeltaTime);
  }
  stepping_ = false;
  std::erase_if(tweens_, [](const auto& t) { return !t || !t->isActive(); });
  for (auto& t : added_)
    if (t) tweens_.push_back(std::move(t));
  added_.clear();
}

}  // namespace nk
