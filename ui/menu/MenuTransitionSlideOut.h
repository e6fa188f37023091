// A menu transition that slides the leaving menu's items out to their sides and the coming
// menu's items in from theirs, along the back in-out curve.
#pragma once

#include <string_view>

#include "ui/menu/MenuTransition.h"
#include "ui/menu/MenuTransitionSlideOutItems.h"

namespace nk {

class MenuTransitionSlideOut final : public MenuTransition {
 public:
  static constexpr std::string_view kTransitionName = "SlideOut";

  Ref<MenuTransitionSlideOutItems> slideoutObject;
  Ref<MenuTransitionSlideOutItems> slideinObject;
  Ref<MenuTransitionSlideOutItems> target;
  Vec2 offset{1080, 1920};

 protected:
  void OnInitialize() override;
  void OnStart() override;
  void Transition(float pos) override;
  void OnHide() override;
  void OnFinish() override;
};

}  // namespace nk
