// The account could not be authenticated: a fixed message (scene content) and one button
// that leads to the title scene, whose log-in starts afresh. No parameters.
#pragma once

#include "ui/dialog/UIDialog.h"

namespace nk {

class AuthenticationErrorDialog final : public UIDialog {
 public:
  void OnButtonOK();
};

}  // namespace nk
