#include "title_home/firstrun/FirstRunSetUp.h"

#include <memory>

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

// Posts and ends once the request has succeeded, however many re-sends that took.
Task<void> PostUntilSucceeded(Component& owner, std::string url, HttpAccess::Json json) {
  HttpAccess* access = HttpAccess::Of(owner.engine());
  if (!access) {
    Log::Error("{}: no server client in this scene", url);
    co_return;
  }
  auto succeeded = std::make_shared<bool>(false);
  access->Post(std::move(url), std::move(json), [succeeded](const nlohmann::json&) { *succeeded = true; });
  co_await Until([succeeded] { return *succeeded; });
}

}  // namespace

Task<void> FirstRunSetUp::SetTutorial(Component& owner, HttpAccess::Json param) {
  co_await PostUntilSucceeded(owner, Constants::Http::Of(owner.engine()).API_SET_TUTORIAL, std::move(param));
}

Task<void> FirstRunSetUp::PlofileEdit(Component& owner) {
  Engine& engine = owner.engine();
  const UserInformationRepository* user = RepositoryManager::UserOf(engine);
  if (!user || user->progress != TutorialProgress::Start) co_return;
  HttpAccess* access = HttpAccess::Of(engine);
  if (!access) {
    Log::Error("The first-run set-up needs the server client, and this scene has none");
    co_return;
  }
  Log::Info("PlofileEdit start");
  const Constants::Http& http = Constants::Http::Of(engine);
  // The server's names prefill the dialogs; a failure is the client's to show and retry,
  // and the retry's success opens the dialog all the same.
  co_await access->PostCoroutine<ApiResponseUserProfile>(
      http.API_GET_USER_PROFILE, ProfileRequests::GetUserProfile(*user),
      WhileAlive(&owner, [&engine](const ApiResponseUserProfile& reply) {
        UIDialogManager::OpenInScene<FirstPlayNameDialog>(
            engine, {.playerName = reply.player_name,
                     .heroine = {.heroineLastName = reply.heroine_last_name, .heroineFirstName = reply.heroine_first_name}});
      }),
      [](std::int64_t) {});
  // The birthday dialog sets it as it closes, the end of the chain of dialogs.
  co_await Until([&engine] {
    const UserInformationRepository* record = RepositoryManager::UserOf(engine);
    return record && record->progress == TutorialProgress::InputProfile;
  });
  co_await SetTutorial(owner, ProfileRequests::SetTutorial(*RepositoryManager::UserOf(engine), TutorialProgress::InputProfile));
  if (const UserInformationRepository* record = RepositoryManager::UserOf(engine))
    co_await PostUntilSucceeded(owner, http.API_SET_USER_PROFILE, ProfileRequests::SetUserProfile(*record));
  Log::Info("PlofileEdit end");
}

}  // namespace nk
