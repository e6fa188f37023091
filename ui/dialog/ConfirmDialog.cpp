/*
 * Keeps the opener's callback and shows its texts, then answers each button through that callback.
 */
#include "ui/dialog/ConfirmDialog.h"

namespace nk {

void ConfirmDialog::OnInitialize(const Params& param) {
  Args args = ReadArgs<Args>(param);
  onButton = std::move(args.onButtonClick);
  if (message) message->SetText(std::move(args.message));
  if (title) title->SetText(args.title.empty() ? defaultTitle : std::move(args.title));
}

void ConfirmDialog::OnButtonClick(bool isYes) {
  // A click while the dialog is closing is dropped, so the opener gets no further answer.
  if (IsClosing()) return;
  if (onButton) onButton(isYes);
}

}  // namespace nk
