// The second demo screen of "Example2": switches back to "MenuBlue" through its menu
// button and opens the two demo dialogs.
#pragma once

#include <string_view>

#include "ui/menu/Menu.h"

namespace nk {

class MenuRed final : public Menu {
 public:
  static constexpr std::string_view kMenuName = "MenuRed";

  void OnClickDialog1();
  void OnClickDialog2();

 protected:
  void Awake() override;
};

}  // namespace nk
