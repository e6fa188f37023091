// A menu transition that fades a cover image in and out.
#pragma once

#include <string_view>

#include "platform/canvas/Image.h"
#include "ui/menu/MenuTransition.h"

namespace nk {

class MenuTransitionFade final : public MenuTransition {
 public:
  static constexpr std::string_view kTransitionName = "Fade";

  Ref<Image> fadeImage;

 protected:
  void OnInitialize() override;
  void OnStart() override;
  void Transition(float pos) override;
  void OnFinish() override;
};

}  // namespace nk
