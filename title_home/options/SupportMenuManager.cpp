/*
 * Connects the support buttons to their pages: four open in the shared terms dialog, contact goes
 * through the web link helper, and the buy history is a menu transition. Terms and privacy pages
 * are obtained from the engine, while rights and credits use the HTML strings stored in the menu,
 * which must be set before a click. The links menu here has only its constructor.
 */
#include "title_home/options/SupportMenuManager.h"

#include "title_home/options/OptionMenuManager.h"
#include "title_home/terms/TermsDialog.h"
#include "title_home/terms/WebPages.h"
#include "ui/menu/MenuManager.h"
#include "ui/menu/MenuTransitionSlideOut.h"
#include "ui/weblink/WebLink.h"

namespace nk {

SupportMenuManager::SupportMenuManager()
    : FeatureMenu({.titleKey = kTitleKey, .back = BackTo<OptionMenuManager, MenuTransitionSlideOut>()}) {}

void SupportMenuManager::OnClickContact() { WebLink::OpenContactPage(engine()); }
void SupportMenuManager::OnClickRules() { TermsDialog::OpenPage(engine(), WebPages::Terms(engine())); }
void SupportMenuManager::OnClickRightsNotion() { TermsDialog::OpenPage(engine(), WebPages::RightsNotice(licenseHTML)); }
void SupportMenuManager::OnClickPolicy() { TermsDialog::OpenPage(engine(), WebPages::Privacy(engine())); }
void SupportMenuManager::OnClickCredit() { TermsDialog::OpenPage(engine(), WebPages::Credits(creditHTML)); }

void SupportMenuManager::OnBuyHistoryButtonClick() {
  // Without a menu manager in the scene the click has no effect.
  if (MenuManager* menus = MenuManager::InScene(engine())) menus->Transition("BuyHistoryMenu", "SlideOut");
}

LinkMenuManager::LinkMenuManager()
    : FeatureMenu({.titleKey = kTitleKey, .back = BackTo<OptionMenuManager, MenuTransitionSlideOut>()}) {}

}  // namespace nk
