#include "title_home/options/OptionMenuManager.h"

#include "characters/MenuModelController.h"
#include "foundation/master/TableTextComponent.h"
#include "foundation/persist/RepositoryManager.h"
#include "title_home/title/TakeOverFlow.h"
#include "ui/dialog/UIDialogManager.h"
#include "ui/navigation/NavigationBarManager.h"

namespace nk {

Task<void> OptionMenuManager::InitializeAsync() {
  if (!co_await TextTableHasKey(engine(), kTitleKey)) co_return;
  if (NavigationBarManager* bar = NavigationBarManager::Of(engine())) {
    bar->BackButton("HomeMenu", "");
    bar->InvalidHelpButton();
  }
}

void OptionMenuManager::Initialize() {
  if (NavigationBarManager* bar = NavigationBarManager::Of(engine())) bar->Open(std::string(kTitleKey));
}

void OptionMenuManager::OnOpen() {
  if (!modelController) return;
  modelController->movePoint = MovePoint::MenuOutLeft;
  modelController->SetModelPoint(MovePoint::MenuOutLeft);
}

void OptionMenuManager::OnReview() {
  if (UIDialogManager* dialogs = UIDialogManager::Of(engine())) dialogs->Open("ReviewPostDialog");
}

void OptionMenuManager::OnCashClear() {
  if (UIDialogManager* dialogs = UIDialogManager::Of(engine())) dialogs->Open("CacheClearDialog");
}

void OptionMenuManager::OnTakeOver() {
  RepositoryManager* repositories = RepositoryManager::Of(engine());
  TakeOverFlow::Start(engine(), TakeOverCaller::OptionsMenu,
                      repositories ? repositories->userInformationRepository.AccessToken : std::string());
}

}  // namespace nk
