// The server is under maintenance: one button leads to the title scene. No parameters.
#pragma once

#include "ui/dialog/UIDialog.h"

namespace nk {

class MaintenanceDialog final : public UIDialog {
 public:
  void ToTitle();
};

}  // namespace nk
