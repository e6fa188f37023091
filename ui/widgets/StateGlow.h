// Shows a state of an animator on a graphic: while the state plays, the graphic appears and
// goes as the state's time runs (a glint swells and fades; a ribbon pops in, stays and
// fades at the end); otherwise it is clear. The header's count-up and level-up effects are
// such graphics, fired by their animator's trigger "Open".
#pragma once

#include <memory>
#include <string>

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/Component.h"

namespace nk {

class StateGlow final : public Component {
 public:
  enum class Style { Glint, Ribbon };

  // Unset: the animator on the same object.
  Ref<Animator> animator;
  std::string state = "Open";
  Style style = Style::Glint;

  // A controller resting in "Idle" that plays "Open" for seconds on the trigger "Open".
  static std::shared_ptr<const AnimatorController> OpenController(float seconds);
  // Alpha and scale of the graphic at t (0 to 1) of the state.
  struct Look {
    float alpha;
    float scale;
  };
  static Look LookAt(Style style, float t);

 protected:
  void Update() override;
};

}  // namespace nk
