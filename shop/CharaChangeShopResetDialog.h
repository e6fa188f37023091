// Switching the character shown in the shop while a try-on is pending: the try-on would be
// lost. OK runs the opener's "BtnSmall_OK" action (which closes the dialog); the close button
// runs "BtnSmall_Cancel", then closes.
#pragma once

#include <string_view>

#include "ui/dialog/UIDialog.h"

namespace nk {

class CharaChangeShopResetDialog final : public UIDialog {
 public:
  static constexpr std::string_view kDialogName = "CharaChangeShopResetDialog";

  struct Args {
    DialogCallback BtnSmall_OK;
    DialogCallback BtnSmall_Cancel;

    template <class Self, class V>
    static void Fields(Self& self, V& v) {
      v.Field("BtnSmall_OK", self.BtnSmall_OK);
      v.Field("BtnSmall_Cancel", self.BtnSmall_Cancel);
    }
  };

  DialogCallback onOK;
  DialogCallback onCancel;

  void OnButtonOK();
  void OnButtonClose();

 protected:
  void OnInitialize(const Params& param) override;
  void OnCloseComplete() override {}
};

}  // namespace nk
