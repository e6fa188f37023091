// The account could not be authenticated: a fixed message (scene content) and one button
// that leads to the title scene, whose log-in starts afresh. No parameters.
#pragma once

#include <string_view>

#include "ui/dialog/UIDialog.h"

namespace nk {

class AuthenticationErrorDialog final : public UIDialog {
 public:
  static constexpr std::string_view kDialogName = "AuthenticationErrorDialog";

  void OnButtonOK();
};

}  // namespace nk
