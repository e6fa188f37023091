#include "title_home/firstrun/FirstRunSetUp.h"

#include "foundation/persist/RepositoryManager.h"
#include "foundation/server/ApiResponseUserProfile.h"
#include "foundation/server/constants/Http.h"
#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "title_home/firstrun/FirstPlayNameDialog.h"
#include "title_home/firstrun/ProfileRequests.h"
#include "ui/dialog/UIDialogManager.h"

namespace nk {
namespace {

// Posts and ends once the request has succeeded, however many re-sends that took: true; false
// when it ended without success (the dialog shown then leads elsewhere).
Task<bool> PostUntilSucceeded(Component& owner, std::string url, HttpAccess::Json json) {
  HttpAccess* access = HttpAccess::InScene(owner.engine());
  if (!access) {
    Log::Error("{}: no server client in this scene", url);
    co_return true;
  }
  co_return static_cast<bool>(co_await access->Call(std::move(url), std::move(json)));
}

}  // namespace

Task<bool> FirstRunSetUp::SetTutorial(Component& owner, HttpAccess::Json param) {
  co_return co_await PostUntilSucceeded(owner, Constants::Http::Of(owner.engine()).API_SET_TUTORIAL, std::move(param));
}

Task<bool> FirstRunSetUp::PlofileEdit(Component& owner) {
  Engine& engine = owner.engine();
  const UserInformationRepository* user = RepositoryManager::UserOf(engine);
  if (!user || user->progress != TutorialProgress::Start) co_return true;
  HttpAccess* access = HttpAccess::InScene(engine);
  if (!access) {
    Log::Error("The first-run set-up needs the server client, and this scene has none");
    co_return true;
  }
  Log::Info("PlofileEdit start");
  const Constants::Http& http = Constants::Http::Of(engine);
  // The server's names prefill the dialogs; a failure is the client's to show and retry,
  // and the retry's success opens the dialog all the same.
  const ServerReply<ApiResponseUserProfile> profile =
      co_await access->Call<ApiResponseUserProfile>(http.API_GET_USER_PROFILE, ProfileRequests::GetUserProfile(*user));
  if (!profile) co_return false;
  UIDialogManager::OpenInScene<FirstPlayNameDialog>(
      engine, {.playerName = profile->player_name,
               .heroine = {.heroineLastName = profile->heroine_last_name, .heroineFirstName = profile->heroine_first_name}});
  // The birthday dialog sets it as it closes, the end of the chain of dialogs.
  co_await Until([&engine] {
    const UserInformationRepository* record = RepositoryManager::UserOf(engine);
    return record && record->progress == TutorialProgress::InputProfile;
  });
  if (!co_await SetTutorial(owner, ProfileRequests::SetTutorial(*RepositoryManager::UserOf(engine), TutorialProgress::InputProfile)))
    co_return false;
  if (const UserInformationRepository* record = RepositoryManager::UserOf(engine)) {
    if (!co_await PostUntilSucceeded(owner, http.API_SET_USER_PROFILE, ProfileRequests::SetUserProfile(*record)))
      co_return false;
  }
  Log::Info("PlofileEdit end");
  co_return true;
}

}  // namespace nk
