#include "title_home/firstrun/FirstRunRecord.h"

#include "foundation/persist/RepositoryManager.h"
#include "platform/core/Log.h"
#include "title_home/firstrun/ProfileWarnigDialog.h"
#include "ui/dialog/UIDialogManager.h"

namespace nk {

UserInformationRepository* FirstRunRecord(Engine& engine) {
  RepositoryManager* repositories = RepositoryManager::Of(engine);
  if (!repositories) {
    Log::Error("The first-run set-up needs the user record, and this scene has none");
    return nullptr;
  }
  return &repositories->userInformationRepository;
}

void OpenProfileWarning(Engine& engine) { UIDialogManager::OpenInScene<ProfileWarnigDialog>(engine); }

}  // namespace nk
