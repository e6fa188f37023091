/*
 * Hands the server's user status to the shared UserStatusManager, from which other home code takes
 * the companion and the weather. Each obstacle on the way (no client or user record, no access
 * token, a failed reply) is logged and ends the coroutine early, leaving the held status as it
 * was. Multi-touch is switched off before the first of these exits, so it is off on every path.
 */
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
  HttpAccess* http = HttpAccess::InScene(engine());
  const UserInformationRepository* user = RepositoryManager::UserOf(engine());
  if (!http || !user) {
    Log::Error("HomeSceneInitializer: no server client; the user status is not fetched");
    co_return;
  }
  // Reached without a log-in (the driver's "goto Home"): there is no account to ask for.
  if (user->AccessToken.empty()) {
    Log::Warning("HomeSceneInitializer: no log-in; the home shows without the user status");
    co_return;
  }
  const ServerReply<ApiResponseUserStatus> reply = co_await http->Call<ApiResponseUserStatus>(
      Constants::Http::Of(engine()).API_USER_STATUS, {{"token", user->AccessToken}});
  if (!reply) {
    Log::Warning("HomeSceneInitializer: the user status ended in {}; the home shows without it", reply.code());
    co_return;
  }
  UserStatusManager& status = UserStatusManager::Of(engine());
  status.ReceiveAPI(*reply);
  // Checked after ReceiveAPI, which brings in the reply's fields: 0 or 6 becomes 1, while 1 to 5
  // pass unchanged.
  if (status.character_id < 1 || status.character_id > 5) {
    Log::Error("HomeSceneInitializer: the status names companion {}; character 1 stands in", status.character_id);
    status.character_id = 1;
  }
}

void HomeSceneInitializer::OnSceneChanged() {
  InputSystem::Of(engine()).SetMultiTouch(MultiTouch::Disabled);
  SceneInitializer::OnSceneChanged();
}

}  // namespace nk
