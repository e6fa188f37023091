/*
 * Enters itself in the engine's loop for its own lifetime and advances the listed animators by the
 * frame's delta time. Advance may run handlers that add or remove animators, so Remove only
 * empties a slot and Step sweeps the empty ones once its loop is over.
 */
#include "platform/anim/AnimatorSystem.h"

#include <algorithm>

#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"

namespace nk {

AnimatorSystem::AnimatorSystem(Engine& engine) : engine_(engine) { engine.loop().AddSystem(Phase::Animators, this); }

AnimatorSystem::~AnimatorSystem() { engine_.loop().RemoveSystem(this); }

void AnimatorSystem::Add(Animator& animator) {
  for (const auto& a : animators_)
    if (a.get() == &animator) return;
  animators_.emplace_back(&animator);
}

void AnimatorSystem::Remove(Animator& animator) {
  for (auto& a : animators_)
    if (a.address() == &animator) a = nullptr;
}

void AnimatorSystem::Step(Engine& engine) {
  const float dt = engine.time().deltaTime;
  const std::size_t count = animators_.size();  // added during the phase: next frame
  // Goes by index, since an Add during Advance may reallocate the vector and would invalidate
  // iterators.
  for (std::size_t i = 0; i < count; ++i)
    if (Animator* a = animators_[i].get()) a->Advance(dt);
  std::erase_if(animators_, [](const Ref<Animator>& a) { return !a; });
}

}  // namespace nk
