#include "ui/dialog/ConfirmDialog.h"

namespace nk {

void ConfirmDialog::OnInitialize(const Params& param) {
  auto callback = GetParamValue<DialogBoolCallback>(param, "on_button_click");
  auto messageText = GetParamValue<std::string>(param, "message");
  onButton = std::move(callback);
  if (message) message->SetText(std::move(messageText));
}

void ConfirmDialog::OnButtonClick(bool isYes) {
  if (IsClosing()) return;
  if (onButton) onButton(isYes);
}

}  // namespace nk
