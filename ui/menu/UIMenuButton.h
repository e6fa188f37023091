// On a button: switches the scene's menus to menu with transition when clicked.
#pragma once

#include <string>

#include "platform/core/Component.h"

namespace nk {

class UIMenuButton final : public Component {
 public:
  std::string menu;
  std::string transition;

 protected:
  void Start() override;
};

}  // namespace nk
