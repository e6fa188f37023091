// A message with a title and one button. The button runs the opener's callback and leaves
// closing to it. Parameters: "title" (text, optional), "message" (text), "on_button_click"
// (DialogCallback).
#pragma once

#include "platform/canvas/Text.h"
#include "ui/dialog/UIDialog.h"

namespace nk {

class OKDialog final : public UIDialog {
 public:
  Ref<Text> title;
  Ref<Text> message;
  DialogCallback onButton;

  void OnButtonClick();

 protected:
  void OnInitialize(const Params& param) override;
};

}  // namespace nk
