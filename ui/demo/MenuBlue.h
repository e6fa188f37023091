// The framework's demo screens in the "Example2" scene: MenuBlue switches to "MenuRed"
// (through its menu button) and can load "Example2" again. No product screen reaches them.
#pragma once

#include <string_view>

#include "ui/menu/Menu.h"

namespace nk {

class MenuBlue final : public Menu {
 public:
  static constexpr std::string_view kMenuName = "MenuBlue";

  void OnClickReload();

 protected:
  void Awake() override;
};

}  // namespace nk
