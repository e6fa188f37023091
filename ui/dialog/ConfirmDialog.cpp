#include "ui/dialog/ConfirmDialog.h"

namespace nk {

void ConfirmDialog::OnInitialize(const Params& param) {
  Args args = ReadArgs<Args>(param);
  onButton = std::move(args.onButtonClick);
  if (message) message->SetText(std::move(args.message));
}

void ConfirmDialog::OnButtonClick(bool isYes) {
  if (IsClosing()) return;
  if (onButton) onButton(isYes);
}

}  // namespace nk
