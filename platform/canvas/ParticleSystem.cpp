/*
 * Tracks an effect as a flag, a clock and a count of starts, and draws nothing. Play and Stop
 * change their own object first, then pass themselves to ForChildren, which repeats the action
 * below it. Update only moves the clock while the flag is set.
 */
#include "platform/canvas/ParticleSystem.h"

#include <fmt/format.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace nk {

void ParticleSystem::Awake() {
  if (playOnAwake) Play(ParticleChildren::Exclude);
}

void ParticleSystem::Play(ParticleChildren children) {
  playing_ = true;
  time_ = 0;
  ++playCount_;
  ForChildren(children, &ParticleSystem::Play);
}

void ParticleSystem::Stop(ParticleChildren children) {
  playing_ = false;
  ForChildren(children, &ParticleSystem::Stop);
}

void ParticleSystem::ForChildren(ParticleChildren children, void (ParticleSystem::*action)(ParticleChildren)) {
  if (children == ParticleChildren::Exclude) return;
  // The search also yields this effect, hence the test. The others get Exclude, so none walks its
  // own children and counts a play twice.
  for (ParticleSystem* p : gameObject().GetComponentsInChildren<ParticleSystem>(Inactive::Include))
    if (p != this) (p->*action)(ParticleChildren::Exclude);
}

void ParticleSystem::Update() {
  if (!playing_) return;
  time_ += engine().time().deltaTime;
  // When looping, time_ is not wrapped and grows past duration.
  if (!loop && time_ >= duration) playing_ = false;
}

std::string ParticleSystem::Describe() const { return fmt::format("{} plays {}", playing_ ? "playing" : "stopped", playCount_); }

}  // namespace nk
