// A particle effect as the headless layer keeps it: placed by its object's transform, it
// plays for its duration (on and on when looping) and can be stopped; children with their
// own effects start with it only when asked. The count of plays shows what was started.
#pragma once

#include <string>

#include "platform/core/Component.h"

namespace nk {

enum class ParticleChildren { Include, Exclude };

class ParticleSystem : public Cloneable<ParticleSystem> {
 public:
  float duration = 1;
  bool loop = false;
  bool playOnAwake = false;

  void Play(ParticleChildren children = ParticleChildren::Include);
  void Stop(ParticleChildren children = ParticleChildren::Include);
  bool isPlaying() const { return playing_; }
  int playCount() const { return playCount_; }
  // Seconds since the last Play.
  float time() const { return time_; }

  std::string Describe() const override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void ForChildren(ParticleChildren children, void (ParticleSystem::*action)(ParticleChildren));
  bool playing_ = false;
  int playCount_ = 0;
  float time_ = 0;
};

}  // namespace nk
