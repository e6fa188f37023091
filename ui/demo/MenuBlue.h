// The framework's demo screens in the "Example2" scene: MenuBlue switches to "MenuRed"
// (through its menu button) and can load "Example2" again. No product screen reaches them.
#pragma once

#include "ui/menu/Menu.h"

namespace nk {

class MenuBlue final : public Menu {
 public:
  void OnClickReload();

 protected:
  void Awake() override;
};

}  // namespace nk
