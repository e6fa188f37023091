/*
 * Fills the version text once in Awake and the account id whenever the object is enabled.
 */
#include "title_home/title/TitleInfo.h"

#include "foundation/persist/RepositoryManager.h"
#include "foundation/settings/SettingsService.h"

namespace nk {

void TitleInfo::Awake() {
  apiVersion = SettingsService::Of(engine()).settings.appVersion;
  if (AppVer) AppVer->SetText("Ver:" + apiVersion);
}

void TitleInfo::OnEnable() {
  const UserInformationRepository* user = RepositoryManager::UserOf(engine());
  // Returning early leaves the earlier id text and userId untouched.
  if (!user || user->UserId.empty() || user->progress == TutorialProgress::Start) return;
  userId = user->UserId;
  if (UserID) UserID->SetText("ID : " + userId);
}

}  // namespace nk
