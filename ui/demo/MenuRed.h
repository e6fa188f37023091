// The second demo screen of "Example2": switches back to "MenuBlue" through its menu
// button.
#pragma once

#include "ui/menu/Menu.h"

namespace nk {

class MenuRed final : public Menu {};

}  // namespace nk
