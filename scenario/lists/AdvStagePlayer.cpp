/*
 * Puts a story's stage on a canvas for as long as the player object lives: the constructor creates
 * it, Play runs it and the destructor destroys its game object. On wraps this as the factory an
 * AdvPlayManager calls for each story.
 */
#include "scenario/lists/AdvStagePlayer.h"

#include "foundation/persist/RepositoryManager.h"
#include "platform/core/GameObject.h"
#include "scenario/player/AdvScene.h"
#include "scenario/player/AdvStageLayout.h"
#include "scenario/script/AdvDefine.h"

namespace nk {

AdvStagePlayer::AdvStagePlayer(RectTransform& parent) : scene_(&AdvStageLayout::Create(parent)) {}

AdvStagePlayer::~AdvStagePlayer() {
  if (scene_) scene_->gameObject().Destroy();
}

Task<void> AdvStagePlayer::Play(bool simple) {
  if (!scene_) co_return;
  Engine& engine = scene_->engine();
  // Set before OnStart, so that the story begins with the user's own text speed.
  if (const UserInformationRepository* user = RepositoryManager::UserOf(engine))
    AdvDefine::Of(engine).SetTextSpeed(user->textspeed);
  scene_->isSimpleScenario = simple;
  co_await scene_->OnStart();
}

std::function<std::unique_ptr<AdvPlayManager::StoryPlayer>(AdvPlayManager&)> AdvStagePlayer::On(RectTransform& parent) {
  // The canvas is held by Ref and tested at each call; once it is gone the factory gives no
  // player, which AdvPlayManager logs.
  return [stage = Ref<RectTransform>(&parent)](AdvPlayManager&) -> std::unique_ptr<AdvPlayManager::StoryPlayer> {
    if (!stage) return nullptr;
    return std::make_unique<AdvStagePlayer>(*stage);
  };
}

}  // namespace nk
