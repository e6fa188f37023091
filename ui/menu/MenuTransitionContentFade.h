// A menu transition that fades the leaving menu out and the coming one in, through their
// canvas groups (added to a menu that has none).
#pragma once

#include <string_view>

#include "platform/canvas/CanvasGroup.h"
#include "ui/menu/MenuTransition.h"

namespace nk {

class MenuTransitionContentFade final : public MenuTransition {
 public:
  static constexpr std::string_view kTransitionName = "ContentFade";

  Ref<CanvasGroup> slideoutObject;
  Ref<CanvasGroup> slideinObject;
  Ref<CanvasGroup> target;

 protected:
  void OnStart() override;
  void Transition(float pos) override;
  void OnHide() override;
  void OnFinish() override;
};

}  // namespace nk
