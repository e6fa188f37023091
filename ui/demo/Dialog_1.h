// The framework's first demo dialog ("BasicDialog1"): OK closes it; "one more" closes it
// and opens it again at once, which waits for the close to end.
#pragma once

#include <string_view>

#include "ui/dialog/UIDialog.h"

namespace nk {

class Dialog_1 final : public UIDialog {
 public:
  static constexpr std::string_view kDialogName = "BasicDialog1";

  void OnButtonOK();
  void OnButtonOneMore();
};

}  // namespace nk
