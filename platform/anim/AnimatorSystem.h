// Steps every live animator of one engine in the loop's animator phase, by scaled time.
#pragma once

#include <vector>

#include "platform/core/Loop.h"
#include "platform/core/Ref.h"
#include "platform/core/Engine.h"

namespace nk {

class Animator;
class Engine;

class AnimatorSystem final : public System, public PerEngine<AnimatorSystem> {
 public:
  explicit AnimatorSystem(Engine& engine);
  ~AnimatorSystem() override;

  void Add(Animator& animator);
  void Remove(Animator& animator);
  void Step(Engine& engine) override;

 private:
  Engine& engine_;
  std::vector<Ref<Animator>> animators_;
};

}  // namespace nk
