#include "title_home/title/UserIdCopyDialog.h"

#include "foundation/persist/RepositoryManager.h"
#include "platform/core/Log.h"
#include "platform/device/Clipboard.h"
#include "ui/dialog/UIDialogManager.h"

namespace nk {
namespace {

std::string SavedUserId(Engine& engine) {
  const UserInformationRepository* user = RepositoryManager::UserOf(engine);
  return user ? user->UserId : std::string();
}

}  // namespace

void UserIdCopyDialog::OnInitialize(const Params& /*param*/) {
  if (idText) idText->SetText(SavedUserId(engine()));
  if (copiedText) copiedText->SetText({});
}

void UserIdCopyDialog::OnClickCopy() {
  if (IsClosing()) return;
  const std::string id = SavedUserId(engine());
  if (id.empty()) return;
  if (!Clipboard::Of(engine()).SetText(id)) {
    Log::Warning("the user id could not be put on the clipboard");
    return;
  }
  if (copiedText) copiedText->SetText(std::string(kCopiedText));
}

void UserIdCopyDialog::OnClickNo() {
  if (IsClosing()) return;
  if (UIDialogManager* dialogs = UIDialogManager::InScene(engine())) dialogs->Close();
}

}  // namespace nk
