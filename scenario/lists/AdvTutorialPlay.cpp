/*
 * Chains the tutorial's steps in one task begun at Start: play the story, post the progress,
 * change the scene. Adv awaits each step before the next, and SetTutorial's result decides whether
 * the scene is left.
 */
#include "scenario/lists/AdvTutorialPlay.h"

#include "foundation/persist/RepositoryManager.h"
#include "foundation/server/HttpAccess.h"
#include "foundation/server/ReplyFields.h"
#include "foundation/server/constants/Http.h"
#include "platform/core/Log.h"
#include "scenario/lists/AdvPlayManager.h"
#include "ui/scene/SceneTransition.h"

namespace nk {

void AdvTutorialPlay::Start() {
  id = kTutorialStory;
  StartTask(Adv(id, 0), "tutorial story");
}

Task<void> AdvTutorialPlay::Adv(std::string advId, int advIdType) {
  if (AdvPlayManager* player = AdvPlayManager::InScene(engine())) {
    // No follow-on files, so AdvPlay plays the story in its simple form.
    co_await player->AdvPlay(advId, advIdType, 0, false);
  } else {
    Log::Error("AdvTutorialPlay: no story player in the tutorial scene");
  }
  // Without a taken post the scene stays and finished() remains false. A missing story player, by
  // contrast, is only logged, and the progress is still posted.
  if (!co_await SetTutorial()) co_return;
  finished_ = true;
  ChangeScene(engine(), sceneName);
}

Task<bool> AdvTutorialPlay::SetTutorial() {
  Log::Info("スタート:SetTutorial");
  HttpAccess* http = HttpAccess::InScene(engine());
  UserInformationRepository* user = RepositoryManager::UserOf(engine());
  if (!http || !user) co_return false;
  HttpAccess::Json request = http->TokenBody();
  request["progress"] = static_cast<int>(TutorialProgress::FirstScenario);
  const ServerReply<nlohmann::json> reply = co_await http->Call(Constants::Http::Of(engine()).API_SET_TUTORIAL,
                                                                std::move(request));
  if (!reply) {
    Log::Warning("AdvTutorialPlay: progress 2 was not taken (code {}); the tutorial stays", reply.code());
    co_return false;
  }
  // The code is only logged; having a reply at all is what counts as success.
  const nlohmann::json* code = ReplyValue(*reply, "code");
  Log::Info("code:{}", code ? code->dump() : std::string());
  // Looked up again because the scene's state may have changed during the wait for the server.
  if (UserInformationRepository* record = RepositoryManager::UserOf(engine()))
    record->SetProgress(TutorialProgress::FirstScenario);
  Log::Info("エンド:SetTutorial");
  co_return true;
}

}  // namespace nk
