#include "title_home/home/HomeSceneInitializer.h"

#include "foundation/persist/RepositoryManager.h"
#include "foundation/server/HttpAccess.h"
#include "foundation/server/constants/Http.h"
#include "foundation/status/UserStatusManager.h"
#include "platform/core/Log.h"
#include "platform/input/InputSystem.h"

namespace nk {

Task<void> HomeSceneInitializer::InitializeCoroutine() {
  InputSystem::Of(engine()).SetMultiTouch(MultiTouch::Disabled);
  HttpAccess* http = HttpAccess::Of(engine());
  RepositoryManager* repositories = RepositoryManager::Of(engine());
  if (!http || !repositories) {
    Log::Error("HomeSceneInitializer: no server client; the user status is not fetched");
    co_return;
  }
  // Reached without a log-in (the driver's "goto Home"): there is no account to ask for.
  if (repositories->userInformationRepository.AccessToken.empty()) {
    Log::Warning("HomeSceneInitializer: no log-in; the home shows without the user status");
    co_return;
  }
  auto done = std::make_shared<bool>(false);
  co_await http->PostCoroutine<ApiResponseUserStatus>(
      Constants::Http::Of(engine()).API_USER_STATUS, {{"token", repositories->userInformationRepository.AccessToken}},
      WhileAlive(this, [this, done](const ApiResponseUserStatus& reply) {
        UserStatusManager& status = UserStatusManager::Of(engine());
        status.ReceiveAPI(reply);
        if (status.character_id < 1 || status.character_id > 5) {
          Log::Error("HomeSceneInitializer: the status names companion {}; character 1 stands in", status.character_id);
          status.character_id = 1;
        }
        *done = true;
      }));
  while (!*done) co_await NextFrame();
}

void HomeSceneInitializer::OnSceneChanged() {
  InputSystem::Of(engine()).SetMultiTouch(MultiTouch::Disabled);
  SceneInitializer::OnSceneChanged();
}

}  // namespace nk
