#include "ui/dialog/OKDialog.h"

namespace nk {

void OKDialog::OnInitialize(const Params& param) {
  // Every value is read before any is shown, so a wrong one changes nothing.
  auto callback = GetParamValue<DialogCallback>(param, "on_button_click");
  auto messageText = GetParamValue<std::string>(param, "message");
  auto titleText = GetParamValue<std::string>(param, "title");
  onButton = std::move(callback);
  if (message) message->SetText(std::move(messageText));
  if (title) title->SetText(std::move(titleText));
}

void OKDialog::OnButtonClick() {
  if (IsClosing()) return;
  if (onButton) onButton();
}

}  // namespace nk
