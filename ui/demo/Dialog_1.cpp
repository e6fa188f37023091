/*
 * Both buttons act through the scene's dialog manager and do nothing when there is none; the
 * second asks for the close before it asks for the new opening.
 */
#include "ui/demo/Dialog_1.h"

#include "platform/core/GameObject.h"
#include "ui/dialog/UIDialogManager.h"

namespace nk {

void Dialog_1::OnButtonOK() {
  if (UIDialogManager* manager = UIDialogManager::InScene(engine())) manager->Close();
}

void Dialog_1::OnButtonOneMore() {
  UIDialogManager* manager = UIDialogManager::InScene(engine());
  if (!manager) return;
  manager->Close();
  manager->Open<Dialog_1>(gameObject().name());
}

}  // namespace nk
