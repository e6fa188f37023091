// The framework's second demo dialog ("BasicDialog2"): shows its title and message and runs
// its OK callback from its OK button without closing. Each parameter is taken only when
// present with the expected type.
#pragma once

#include <string>
#include <string_view>

#include "platform/canvas/Text.h"
#include "ui/dialog/UIDialog.h"

namespace nk {

class Dialog_2 final : public UIDialog {
 public:
  static constexpr std::string_view kDialogName = "BasicDialog2";

  struct Args {
    std::string title;
    std::string message;
    DialogCallback onOk;

    template <class Self, class V>
    static void Fields(Self& self, V& v) {
      v.Field("title", self.title);
      v.Field("message", self.message);
      v.Field("onOk", self.onOk);
    }
  };

  Ref<Text> title;
  Ref<Text> message;
  DialogCallback onOk;

  void OnButtonOK();

 protected:
  void OnInitialize(const Params& param) override;
};

}  // namespace nk
