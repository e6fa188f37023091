#include "characters/LevelUpDisplay.h"

#include "foundation/persist/RepositoryManager.h"
#include "platform/core/Log.h"

namespace nk {

void LevelUpDisplay::ShopReleaseUserLevel(int userLevel) {
  Log::Info("LevelUpDisplay: user level {}", userLevel);
  if (UserInformationRepository* user = RepositoryManager::UserOf(engine())) user->isItemDialog = false;
}

}  // namespace nk
