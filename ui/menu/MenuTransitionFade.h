// A menu transition that fades a cover image in and out.
#pragma once

#include "platform/canvas/Image.h"
#include "ui/menu/MenuTransition.h"

namespace nk {

class MenuTransitionFade final : public MenuTransition {
 public:
  Ref<Image> fadeImage;

 protected:
  void OnInitialize() override;
  void OnStart() override;
  void Transition(float pos) override;
  void OnFinish() override;
};

}  // namespace nk
