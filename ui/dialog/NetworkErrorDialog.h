// The communication error with a retry: OK runs the opener's callback (the retry) and then
// closes the dialog; the other button leads to the title scene. OK acts only once the open
// animation has ended, and only once per opening. Parameters: "title", "message" (texts),
// "on_ok" (DialogCallback).
#pragma once

#include "platform/canvas/Text.h"
#include "ui/dialog/UIDialog.h"

namespace nk {

class NetworkErrorDialog final : public UIDialog {
 public:
  Ref<Text> title;
  Ref<Text> message;
  DialogCallback onButtonOK;
  bool buttonPush = false;

  void OnButtonOK();
  void OnButtonToTitle();

 protected:
  void OnInitialize(const Params& param) override;
  void OnOpenComplete() override { buttonPush = true; }
};

}  // namespace nk
