/*
 * Shows the saved user id and copies it on request. Opening fills the label, enables or disables
 * the button and clears the last result; each copy attempt then writes its outcome to the result
 * text.
 */
#include "title_home/title/UserIdCopyDialog.h"

#include "foundation/persist/RepositoryManager.h"
#include "platform/core/Log.h"
#include "platform/device/Clipboard.h"
#include "ui/dialog/UIDialogManager.h"
#include "ui/kit/Theme.h"

namespace nk {
namespace {

// Empty both when there is no user repository and when no id is saved; callers treat the two
// alike, as no account.
std::string SavedUserId(Engine& engine) {
  const UserInformationRepository* user = RepositoryManager::UserOf(engine);
  return user ? user->UserId : std::string();
}

}  // namespace

void UserIdCopyDialog::OnInitialize(const Params& /*param*/) {
  const std::string id = SavedUserId(engine());
  if (idText) {
    idText->SetText(id.empty() ? std::string(kNoAccountText) : id);
    // The id in the dialog's large type; the note in the body's.
    idText->SetFontSize(id.empty() ? kit::type::kBody : kit::type::kDisplay);
  }
  if (copyButton) copyButton->SetInteractable(!id.empty());
  if (copiedText) copiedText->SetText({});
}

void UserIdCopyDialog::OnClickCopy() {
  if (IsClosing()) return;
  // Read from the saved data again, since the label may hold the no-account note instead of an id.
  const std::string id = SavedUserId(engine());
  if (id.empty()) return;
  if (!Clipboard::Of(engine()).SetText(id)) {
    Log::Warning("the user id could not be put on the clipboard");
    if (copiedText) copiedText->SetText(std::string(kCopyFailedText));
    return;
  }
  if (copiedText) copiedText->SetText(std::string(kCopiedText));
}

void UserIdCopyDialog::OnClickNo() {
  if (IsClosing()) return;
  if (UIDialogManager* dialogs = UIDialogManager::InScene(engine())) dialogs->Close();
}

}  // namespace nk
