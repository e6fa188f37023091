// The server is under maintenance: one button leads to the title scene. No parameters.
#pragma once

#include <string_view>

#include "ui/dialog/UIDialog.h"

namespace nk {

class MaintenanceDialog final : public UIDialog {
 public:
  static constexpr std::string_view kDialogName = "MaintenanceDialog";

  void ToTitle();
};

}  // namespace nk
