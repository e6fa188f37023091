// The framework's second demo dialog ("BasicDialog2"): shows "title" and "message" and runs
// "onOk" from its OK button without closing. Each parameter is taken only when present with
// the expected type.
#pragma once

#include "platform/canvas/Text.h"
#include "ui/dialog/UIDialog.h"

namespace nk {

class Dialog_2 final : public UIDialog {
 public:
  Ref<Text> title;
  Ref<Text> message;
  DialogCallback onOk;

  void OnButtonOK();

 protected:
  void OnInitialize(const Params& param) override;
};

}  // namespace nk
