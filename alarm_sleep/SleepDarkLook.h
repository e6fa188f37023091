// The lights-off screen's night as its animator plays it: the bool "Open" fades the night in
// over a second and holds it; "Close" fades it out in half a second. The night's group
// (a canvas group on the same object) follows the animator's state.
#pragma once

#include <memory>

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/Component.h"

namespace nk {

class SleepDarkLook final : public Component {
 public:
  static constexpr float kOpenSeconds = 1.0f;
  static constexpr float kCloseSeconds = 0.5f;

  // States "Hidden" (the default), "Opening", "Shown" and "Closing", led by "Open" and "Close".
  static std::shared_ptr<const AnimatorController> Controller();
  // The night's alpha in the state at its normalised time.
  static float AlphaOf(const AnimatorStateInfo& state);

 protected:
  void Update() override;
};

}  // namespace nk
