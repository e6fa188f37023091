#include "ui/dialog/NetworkErrorDialog.h"

#include "ui/dialog/UIDialogManager.h"
#include "ui/scene/SceneTransition.h"

namespace nk {

void NetworkErrorDialog::OnInitialize(const Params& param) {
  auto titleText = GetParamValue<std::string>(param, "title");
  auto messageText = GetParamValue<std::string>(param, "message");
  auto callback = GetParamValue<DialogCallback>(param, "on_ok");
  if (title) title->SetText(std::move(titleText));
  if (message) message->SetText(std::move(messageText));
  onButtonOK = std::move(callback);
  buttonPush = false;
}

void NetworkErrorDialog::OnButtonOK() {
  if (!buttonPush) return;
  // A second tap while the dialog closes would retry twice and close the dialog below.
  buttonPush = false;
  if (onButtonOK) onButtonOK();
  if (UIDialogManager* manager = UIDialogManager::Instance()) manager->Close();
}

void NetworkErrorDialog::OnButtonToTitle() {
  if (SceneTransition* scenes = SceneTransition::Instance()) scenes->To("Title");
}

}  // namespace nk
