/*
 * Each handler opens one support page or dialog, and does nothing once this dialog is closing, so
 * a late tap cannot open another on top.
 */
#include "title_home/title/TitleSupportDialog.h"

#include "title_home/terms/TermsDialog.h"
#include "title_home/title/UserIdCopyDialog.h"
#include "ui/dialog/UIDialogManager.h"
#include "ui/weblink/WebLink.h"

namespace nk {

void TitleSupportDialog::OnIDCopy() {
  if (IsClosing()) return;
  if (UIDialogManager* dialogs = UIDialogManager::InScene(engine())) dialogs->Open<UserIdCopyDialog>();
}

void TitleSupportDialog::OnClickRules() {
  if (!IsClosing()) TermsDialog::OpenPage(engine(), WebPages::Terms(engine()));
}

// The notice's HTML comes from this dialog's own field, as the credits' does; the terms and
// privacy pages are looked up through the engine.
void TitleSupportDialog::OnClickRightsNotion() {
  if (!IsClosing()) TermsDialog::OpenPage(engine(), WebPages::RightsNotice(licenseHTML));
}

void TitleSupportDialog::OnClickPolicy() {
  if (!IsClosing()) TermsDialog::OpenPage(engine(), WebPages::Privacy(engine()));
}

void TitleSupportDialog::OnClickCredit() {
  if (!IsClosing()) TermsDialog::OpenPage(engine(), WebPages::Credits(creditHTML));
}

void TitleSupportDialog::OnClickContact() {
  if (!IsClosing()) WebLink::OpenContactPage(engine());
}


}  // namespace nk
