// A newer version of the app is out: OK opens the app's store page and the dialog stays.
// No parameters.
#pragma once

#include "ui/dialog/UIDialog.h"

namespace nk {

class AppVersionCheckDialog final : public UIDialog {
 public:
  void OnClickOK();
};

}  // namespace nk
