// The coins do not reach the total of the try-on: nothing was sent. Its close button closes it.
#pragma once

#include <string_view>

#include "ui/dialog/UIDialog.h"

namespace nk {

class LackOfManeyDialog final : public UIDialog {
 public:
  static constexpr std::string_view kDialogName = "LackOfMoneyDialog";

  void OnButtonClose();
};

}  // namespace nk
