#include "ui/dialog/NetworkErrorDialog.h"

#include "ui/dialog/UIDialogManager.h"
#include "ui/scene/SceneTransition.h"

namespace nk {

void NetworkErrorDialog::OnInitialize(const Params& param) {
  Args args = ReadArgs<Args>(param);
  if (title) title->SetText(std::move(args.title));
  if (message) message->SetText(std::move(args.message));
  onButtonOK = std::move(args.onOk);
  buttonPush = false;
}

void NetworkErrorDialog::OnButtonOK() {
  if (!buttonPush) return;
  // A second tap while the dialog closes would retry twice and close the dialog below.
  buttonPush = false;
  if (onButtonOK) onButtonOK();
  if (UIDialogManager* manager = UIDialogManager::InScene(engine())) manager->Close();
}

void NetworkErrorDialog::OnButtonToTitle() {
  ChangeScene(engine(), SceneId::Title);
}

}  // namespace nk
