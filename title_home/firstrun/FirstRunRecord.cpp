/*
 * Keeps the user record lookup and the opening of the warning in one place, so that a missing
 * record is logged alike for each caller, which must still test for null.
 */
#include "title_home/firstrun/FirstRunRecord.h"

#include "foundation/persist/RepositoryManager.h"
#include "platform/core/Log.h"
#include "title_home/firstrun/ProfileWarnigDialog.h"
#include "ui/dialog/UIDialogManager.h"

namespace nk {

UserInformationRepository* FirstRunRecord(Engine& engine) {
  UserInformationRepository* user = RepositoryManager::UserOf(engine);
  if (!user) Log::Error("The first-run set-up needs the user record, and this scene has none");
  return user;
}

void OpenProfileWarning(Engine& engine) { UIDialogManager::OpenInScene<ProfileWarnigDialog>(engine); }

}  // namespace nk
