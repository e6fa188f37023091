/*
 * Arms the stored user's isPushButton whenever the drawing screen becomes active; the slips and
 * the menu they lead to are set up in FortuneScreens.cpp.
 */
#include "life_tools/fortune/DivinationScreenMenuManager.h"

#include "foundation/persist/RepositoryManager.h"
#include "life_tools/fortune/DivinationMainMenuManager.h"
#include "title_home/home/HomeMenuManager.h"

namespace nk {

DivinationScreenMenuManager::DivinationScreenMenuManager()
    : FeatureMenu({.titleKey = DivinationMainMenuManager::kTitleKey, .back = BackTo<HomeMenuManager>()}) {}

void DivinationScreenMenuManager::OnActive() {
  if (UserInformationRepository* user = RepositoryManager::UserOf(engine())) user->isPushButton.Arm();
}

}  // namespace nk
