// Leaving the shop or the memory screen with another character chosen: make it the
// companion? Each button runs the opener's action; neither closes the dialog itself.
#pragma once

#include <string_view>

#include "ui/dialog/UIDialog.h"

namespace nk {

class ShopCharaChangeDialog final : public UIDialog {
 public:
  static constexpr std::string_view kDialogName = "ShopCharaChangeDialog";

  struct Args {
    DialogCallback YesButton;
    DialogCallback NoButton;

    template <class Self, class V>
    static void Fields(Self& self, V& v) {
      v.Field("YesButton", self.YesButton);
      v.Field("NoButton", self.NoButton);
    }
  };

  DialogCallback onYes;
  DialogCallback onNo;

  void OnButtonOK();
  void OnButtonNO();

 protected:
  void OnInitialize(const Params& param) override;
};

}  // namespace nk
