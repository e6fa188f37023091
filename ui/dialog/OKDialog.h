// A message with a title and one button. The button runs the opener's callback and leaves
// closing to it.
#pragma once

#include <string>
#include <string_view>

#include "platform/canvas/Text.h"
#include "ui/dialog/UIDialog.h"

namespace nk {

class OKDialog final : public UIDialog {
 public:
  static constexpr std::string_view kDialogName = "OKDialog";

  struct Args {
    std::string title;  // optional: no title shows none
    std::string message;
    DialogCallback onButtonClick;

    template <class Self, class V>
    static void Fields(Self& self, V& v) {
      v.Field("title", self.title);
      v.Field("message", self.message);
      v.Field("on_button_click", self.onButtonClick);
    }
  };

  Ref<Text> title;
  Ref<Text> message;
  DialogCallback onButton;

  void OnButtonClick();

 protected:
  void OnInitialize(const Params& param) override;
};

}  // namespace nk
