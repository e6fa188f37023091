// A newer version of the app is out: OK opens the app's store page and the dialog stays.
// No parameters.
#pragma once

#include <string_view>

#include "ui/dialog/UIDialog.h"

namespace nk {

class AppVersionCheckDialog final : public UIDialog {
 public:
  static constexpr std::string_view kDialogName = "AppVersionCheckDialog";

  void OnClickOK();
};

}  // namespace nk
