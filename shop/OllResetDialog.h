// Asks before the whole set being edited goes back to what is saved. OK runs the opener's
// "YesButton" action; the close button only closes.
#pragma once

#include <string_view>

#include "ui/dialog/UIDialog.h"

namespace nk {

class OllResetDialog final : public UIDialog {
 public:
  static constexpr std::string_view kDialogName = "OllResetDialog";

  struct Args {
    DialogCallback YesButton;

    template <class Self, class V>
    static void Fields(Self& self, V& v) {
      v.Field("YesButton", self.YesButton);
    }
  };

  DialogCallback onButtonOK;

  void OnButtonOK();
  void OnButtonClose();

 protected:
  void OnInitialize(const Params& param) override { onButtonOK = ReadArgs<Args>(param).YesButton; }
};

}  // namespace nk
