// A yes/no question. Each button runs the opener's callback with its answer and leaves
// closing to it. "ConfirmDialog" and "ConfirmImportantDialog" are both of this kind; the
// important one has a title label, which shows the opener's "title" when one is given and
// its own word otherwise.
#pragma once

#include <string>
#include <string_view>

#include "platform/canvas/Text.h"
#include "ui/dialog/UIDialog.h"

namespace nk {

class ConfirmDialog final : public UIDialog {
 public:
  static constexpr std::string_view kDialogName = "ConfirmDialog";
  static constexpr std::string_view kImportantDialogName = "ConfirmImportantDialog";

  struct Args {
    std::string title;  // optional; only a dialog with a title label shows it
    std::string message;
    DialogBoolCallback onButtonClick;  // true for yes

    template <class Self, class V>
    static void Fields(Self& self, V& v) {
      v.Field("title", self.title);
      v.Field("message", self.message);
      v.Field("on_button_click", self.onButtonClick);
    }
  };

  Ref<Text> title;
  // What the title label shows when the opener gives no title.
  std::string defaultTitle;
  Ref<Text> message;
  DialogBoolCallback onButton;

  void OnButtonClick(bool isYes);

 protected:
  void OnInitialize(const Params& param) override;
};

}  // namespace nk
