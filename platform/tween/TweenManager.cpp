/*
 * Holds the tweens of one engine and moves them on in the loop's tween phase. Step joins the list,
 * steps the active tweens by scaled or unscaled time, kills those whose target died, and at the
 * end sweeps out the inactive ones. The manager registers itself with the loop and unregisters
 * when destroyed, so the engine must outlive it.
 */
#include "platform/tween/TweenManager.h"

#include "platform/core/Engine.h"

namespace nk {

TweenManager::TweenManager(Engine& engine) : engine_(engine) { engine.loop().AddSystem(Phase::Tweens, this); }

TweenManager::~TweenManager() { engine_.loop().RemoveSystem(this); }

std::shared_ptr<Tween> TweenManager::Detach(Tween& tween) {
  // A share of its own keeps the tween alive through Remove; a tween that is not listed is
  // returned through shared_from_this.
  std::shared_ptr<Tween> owned;
  tweens_.ForEach([&](const std::shared_ptr<Tween>& t) {
    if (t.get() == &tween) owned = t;
  });
  if (!owned) return tween.shared_from_this();
  tweens_.Remove(owned);
  return owned;
}

int TweenManager::Kill(const LifeTracked* target, bool complete) {
  int count = 0;
  tweens_.ForEach([&](std::shared_ptr<Tween> t) {  // a copy: a kill callback may add tweens
    // Inactive tweens can stay listed until the next sweep; they are skipped and not counted.
    if (!t->isActive() || t->target() != target) return;
    t->Kill(complete);
    ++count;
  });
  return count;
}

void TweenManager::KillAll(bool complete) {
  tweens_.ForEach([&](std::shared_ptr<Tween> t) { t->Kill(complete); });
}

int TweenManager::PlayingCount() const {
  int count = 0;
  tweens_.ForEach([&](const std::shared_ptr<Tween>& t) { count += t->isActive() ? 1 : 0; });
  return count;
}

void TweenManager::Step(Engine& engine) {
  const Time& time = engine.time();
  tweens_.Join();
  // No copy of the handle: a tween that a callback detaches stays alive until the sweep.
  tweens_.Visit([&](const std::shared_ptr<Tween>& handle) {
    Tween& tween = *handle;
    if (!tween.isActive()) return;
    if (!tween.targetAlive()) {
      tween.Kill();
      return;
    }
    (void)tween.Step(tween.timeKind() == TimeKind::Scaled ? time.deltaTime : time.unscaledDeltaTime);
  });
  tweens_.Sweep([](const std::shared_ptr<Tween>& t) { return !t->isActive(); });
}

}  // namespace nk
