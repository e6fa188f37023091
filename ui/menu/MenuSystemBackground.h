// Shows one background object of a list at a time, by object name.
#pragma once

#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace nk {

class MenuSystemBackground final : public Component {
 public:
  std::vector<Ref<GameObject>> backgroundList;
  Ref<GameObject> defaultBackground;

  // Empty: the default background. Every listed object is shown when its name equals the
  // target and hidden otherwise, so a name without an object hides them all.
  void SetBackground(std::string_view target);

 protected:
  void Start() override;
};

}  // namespace nk
