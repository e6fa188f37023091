// The framework's first demo dialog ("BasicDialog1"): OK closes it; "one more" closes it
// and opens it again at once, which waits for the close to end.
#pragma once

#include "ui/dialog/UIDialog.h"

namespace nk {

class Dialog_1 final : public UIDialog {
 public:
  void OnButtonOK();
  void OnButtonOneMore();
};

}  // namespace nk
