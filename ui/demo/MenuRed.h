// The second demo screen of "Example2": switches back to "MenuBlue".
#pragma once

#include "ui/menu/Menu.h"

namespace nk {

class MenuRed final : public Menu {
 public:
  void OnClickBlue();

 protected:
  void Awake() override;
};

}  // namespace nk
