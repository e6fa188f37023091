/*
 * Answers the option buttons that open something on the spot instead of changing menu: two open a
 * dialog through the scene's dialog manager and do nothing when there is none, the third starts
 * the take-over flow.
 */
#include "title_home/options/OptionMenuManager.h"

#include "foundation/persist/RepositoryManager.h"
#include "title_home/home/HomeMenuManager.h"
#include "title_home/share/ReviewPostDialog.h"
#include "title_home/title/TakeOverFlow.h"
#include "ui/assets/CacheClearDialog.h"
#include "ui/dialog/UIDialogManager.h"

namespace nk {

OptionMenuManager::OptionMenuManager()
    : FeatureMenu({.titleKey = kTitleKey, .back = BackTo<HomeMenuManager>(), .companion = MovePoint::MenuOutLeft}) {}

void OptionMenuManager::OnReview() {
  if (UIDialogManager* dialogs = UIDialogManager::InScene(engine())) dialogs->Open<ReviewPostDialog>();
}

void OptionMenuManager::OnCashClear() {
  if (UIDialogManager* dialogs = UIDialogManager::InScene(engine())) dialogs->Open<CacheClearDialog>();
}

void OptionMenuManager::OnTakeOver() {
  // The user record may be absent; the flow then starts with an empty token instead of reading
  // through a null pointer.
  const UserInformationRepository* user = RepositoryManager::UserOf(engine());
  TakeOverFlow::Start(engine(), TakeOverCaller::OptionsMenu, user ? user->AccessToken : std::string());
}

}  // namespace nk
