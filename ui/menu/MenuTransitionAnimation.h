// A menu transition driven by an animation: the base times the phases while the animator
// plays its show and hide states.
#pragma once

#include <string>

#include "platform/anim/Animator.h"
#include "ui/menu/MenuTransition.h"

namespace nk {

class MenuTransitionAnimation final : public MenuTransition {
 public:
  Ref<Animator> animator;
  std::string showTrigger = "Open";
  std::string hideTrigger = "Close";

 protected:
  void OnInitialize() override;
  void OnStart() override;
  void OnShowStart() override;
  void OnFinish() override;
};

}  // namespace nk
