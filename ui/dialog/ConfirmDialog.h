// A yes/no question. Each button runs the opener's callback with its answer and leaves
// closing to it. Parameters: "message" (text), "on_button_click" (DialogBoolCallback).
// "ConfirmDialog" and "ConfirmImportantDialog" are both of this kind.
#pragma once

#include "platform/canvas/Text.h"
#include "ui/dialog/UIDialog.h"

namespace nk {

class ConfirmDialog final : public UIDialog {
 public:
  Ref<Text> message;
  DialogBoolCallback onButton;

  void OnButtonClick(bool isYes);

 protected:
  void OnInitialize(const Params& param) override;
};

}  // namespace nk
