/*
 * Keeps the opener's two callbacks from the opening parameters and runs one per button press; a
 * press while the dialog is closing is dropped, and an empty callback is skipped.
 */
#include "shop/CharaChangeShopResetDialog.h"

#include "shop/ShopDialogSupport.h"

namespace nk {

void CharaChangeShopResetDialog::OnInitialize(const Params& param) {
  Args args = ReadArgs<Args>(param);
  onOK = std::move(args.BtnSmall_OK);
  onCancel = std::move(args.BtnSmall_Cancel);
}

void CharaChangeShopResetDialog::OnButtonOK() {
  if (IsClosing()) return;
  if (onOK) onOK();
}

void CharaChangeShopResetDialog::OnButtonClose() {
  if (IsClosing()) return;
  if (onCancel) onCancel();
  CloseTopDialog(engine());
}

}  // namespace nk
