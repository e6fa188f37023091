/*
 * Opens the selector, raising charaSelectDisplay in the user repository before the dialog exists,
 * and lowers it again when the close button is pressed. On opening, charaChange refreshes the
 * levels and the title takes its text key; after closing, control passes back to charaChange.
 */
#include "shop/CharaSelectDialog.h"

#include <memory>

#include "foundation/persist/RepositoryManager.h"
#include "ui/dialog/UIDialogManager.h"

namespace nk {

void CharaSelectDialog::OnButtonOpen(Engine& engine, const std::string& header) {
  if (UserInformationRepository* user = RepositoryManager::UserOf(engine)) user->charaSelectDisplay = true;
  auto param = std::make_shared<ParamDict>();
  // The key is put in even for an empty header, because OnInitialize reads it without testing for
  // it.
  param->insert_or_assign("header", header.empty() ? std::string(kDefaultHeader) : header);
  UIDialogManager::OpenInScene(engine, kDialogName, param);
}

void CharaSelectDialog::OnButtonClose() {
  if (IsClosing()) return;
  // Closed without a choice: the header's level-up check goes on again.
  if (UserInformationRepository* user = RepositoryManager::UserOf(engine())) user->charaSelectDisplay = false;
  if (UIDialogManager* dialogs = UIDialogManager::InScene(engine())) dialogs->Close();
}

void CharaSelectDialog::OnCloseComplete() {
  if (charaChange) charaChange->OpenShopResetDialog();
}

void CharaSelectDialog::OnInitialize(const Params& param) {
  if (charaChange) {
    charaChange->GetCharaIntimacyLevel();
    charaChange->OpenScenerioScene();
  }
  if (localize_header) localize_header->UpdateKey(GetParamValue<std::string>(param, "header"));
}

}  // namespace nk
