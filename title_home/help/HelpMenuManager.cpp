/*
 * Fills the topic list when the screen is initialised and empties it on hiding, if a list is set.
 */
#include "title_home/help/HelpMenuManager.h"

#include "title_home/options/OptionMenuManager.h"

namespace nk {

HelpMenuManager::HelpMenuManager() : FeatureMenu({.titleKey = kTitleKey, .back = BackTo<OptionMenuManager>()}) {}

void HelpMenuManager::InitializeScreen() {
  if (heplScroll) heplScroll->Init();
}

void HelpMenuManager::OnHide() {
  if (heplScroll) heplScroll->OnClose();
}

}  // namespace nk
