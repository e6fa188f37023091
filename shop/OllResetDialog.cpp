/*
 * OK only runs the opener's callback, if there is one, and does not close the dialog itself.
 */
#include "shop/OllResetDialog.h"

#include "shop/ShopDialogSupport.h"

namespace nk {

void OllResetDialog::OnButtonOK() {
  if (IsClosing()) return;
  if (onButtonOK) onButtonOK();
}

void OllResetDialog::OnButtonClose() {
  if (IsClosing()) return;
  CloseTopDialog(engine());
}

}  // namespace nk
