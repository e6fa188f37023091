/*
 * Fills the texts at an opening and passes a tap to the opener's callback unless the dialog is
 * closing.
 */
#include "ui/dialog/OKDialog.h"

namespace nk {

void OKDialog::OnInitialize(const Params& param) {
  Args args = ReadArgs<Args>(param);
  onButton = std::move(args.onButtonClick);
  if (message) message->SetText(std::move(args.message));
  if (title) title->SetText(std::move(args.title));
}

void OKDialog::OnButtonClick() {
  if (IsClosing()) return;
  if (onButton) onButton();
}

}  // namespace nk
