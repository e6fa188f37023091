/*
 * Puts the opener's message into the label, leaving the label untouched when the parameter is
 * missing or no label is set.
 */
#include "shop/NotReleaseDialog.h"

#include "shop/ShopDialogSupport.h"

namespace nk {

void NotReleaseDialog::OnInitialize(const Params& param) {
  if (HasParam<std::string>(param, "messageText") && messageText) messageText->SetText(ReadArgs<Args>(param).messageText);
}

void NotReleaseDialog::OnButtonClose() {
  if (IsClosing()) return;
  CloseTopDialog(engine());
}

}  // namespace nk
