#include "title_home/options/SupportMenuManager.h"

#include "title_home/options/SubMenuTitle.h"
#include "title_home/terms/TermsDialog.h"
#include "title_home/terms/WebPages.h"
#include "ui/menu/MenuManager.h"
#include "ui/navigation/NavigationBarManager.h"
#include "ui/weblink/WebLink.h"

namespace nk {

Task<void> SupportMenuManager::InitializeAsync() { co_await SetUpSubMenuBar(engine(), kTitleKey); }

void SupportMenuManager::Initialize() {
  if (NavigationBarManager* bar = NavigationBarManager::Of(engine())) bar->Open();
}

void SupportMenuManager::OnClickContact() { WebLink::OpenContactPage(engine()); }
void SupportMenuManager::OnClickRules() { TermsDialog::OpenPage(engine(), WebPages::Terms(engine())); }
void SupportMenuManager::OnClickRightsNotion() { TermsDialog::OpenPage(engine(), WebPages::RightsNotice(licenseHTML)); }
void SupportMenuManager::OnClickPolicy() { TermsDialog::OpenPage(engine(), WebPages::Privacy(engine())); }
void SupportMenuManager::OnClickCredit() { TermsDialog::OpenPage(engine(), WebPages::Credits(creditHTML)); }

void SupportMenuManager::OnBuyHistoryButtonClick() {
  if (MenuManager* menus = MenuManager::Of(engine())) menus->Transition("BuyHistoryMenu", "SlideOut");
}

Task<void> LinkMenuManager::InitializeAsync() { co_await SetUpSubMenuBar(engine(), kTitleKey); }

void LinkMenuManager::Initialize() {
  if (NavigationBarManager* bar = NavigationBarManager::Of(engine())) bar->Open();
}

}  // namespace nk
