/*
 * Takes title and close callback from the dialog's params; an empty title leaves the text as it
 * was, and the callback runs even without a UIDialogManager.
 */
#include "life_tools/missions/MenuCalendarDialog.h"

#include "ui/dialog/UIDialogManager.h"

namespace nk {

void MenuCalendarDialog::OnInitialize(const Params& param) {
  const Args args = ReadArgs<Args>(param, ParamMismatch::Skip);
  if (titleText && !args.TitleText.empty()) titleText->SetText(args.TitleText);
  onButtonClose = args.CloseButton;
}

void MenuCalendarDialog::OnButtonClose() {
  if (UIDialogManager* dialogs = UIDialogManager::InScene(engine())) dialogs->Close();
  if (onButtonClose) onButtonClose();
}

}  // namespace nk
