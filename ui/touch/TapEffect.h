// The scene-wide particle effect under every touch: each time the primary pointer goes
// down, the effect moves to the touch and plays its own emitter (not its children's). The
// canvas is drawn in screen space, so the touch's screen point places it directly.
#pragma once

#include "foundation/scene/Singleton.h"
#include "platform/render/ParticleSystem.h"
#include "platform/core/Ref.h"

namespace nk {

class TapEffect final : public Singleton<TapEffect> {
 public:
  Ref<ParticleSystem> tapEffect;

  // Shows or hides the effect's object (a screenshot hides it).
  void SetEffectActive(bool active);

 protected:
  void Update() override;
};

}  // namespace nk
