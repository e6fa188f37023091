/*
 * Closes the top dialog, unless this one is already closing.
 */
#include "shop/LackOfManeyDialog.h"

#include "shop/ShopDialogSupport.h"

namespace nk {

void LackOfManeyDialog::OnButtonClose() {
  if (IsClosing()) return;
  CloseTopDialog(engine());
}

}  // namespace nk
