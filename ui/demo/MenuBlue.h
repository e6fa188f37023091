// The framework's demo screens in the "Example2" scene: MenuBlue switches to "MenuRed" and
// can load "Example2" again; MenuRed switches back. No product screen reaches them.
#pragma once

#include "ui/menu/Menu.h"

namespace nk {

class MenuBlue final : public Menu {
 public:
  void OnClickRed();
  void OnClickReload();

 protected:
  void Awake() override;
};

}  // namespace nk
