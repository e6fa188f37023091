// The communication error with a retry: OK runs the opener's callback (the retry) and then
// closes the dialog; the other button leads to the title scene. OK acts only once the open
// animation has ended, and only once per opening.
#pragma once

#include <string>
#include <string_view>

#include "platform/canvas/Text.h"
#include "ui/dialog/UIDialog.h"

namespace nk {

class NetworkErrorDialog final : public UIDialog {
 public:
  static constexpr std::string_view kDialogName = "NetworkErrorDialog";

  struct Args {
    std::string title;
    std::string message;
    DialogCallback onOk;  // the retry

    template <class Self, class V>
    static void Fields(Self& self, V& v) {
      v.Field("title", self.title);
      v.Field("message", self.message);
      v.Field("on_ok", self.onOk);
    }
  };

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
