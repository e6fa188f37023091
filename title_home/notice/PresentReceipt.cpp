#include "title_home/notice/PresentReceipt.h"

#include "foundation/master/Localize.h"
#include "ui/dialog/OKDialog.h"
#include "ui/dialog/UIDialogManager.h"

namespace nk {

void OpenPresentReceipt(Engine& engine) {
  UIDialogManager* dialogs = UIDialogManager::InScene(engine);
  if (!dialogs) return;
  dialogs->Open<OKDialog>({.title = Localize::TextOf(engine, "notice_present"),
                           .message = Localize::TextOf(engine, "presnt_receive_message"),
                           .onButtonClick = WhileAlive(dialogs, [dialogs] { dialogs->Close(); })});
}

}  // namespace nk
