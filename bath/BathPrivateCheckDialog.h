// Shown by the plan's input screen when the bedtime comes before the bath time: its OK
// closes it, and the input screen stays as it was, ready for the decision again.
#pragma once

#include <string_view>

#include "ui/dialog/UIDialog.h"

namespace nk {

class BathPrivateCheckDialog final : public UIDialog {
 public:
  static constexpr std::string_view kDialogName = "BathPrivateCheckDialog";

  void OnClickOk();
};

}  // namespace nk
