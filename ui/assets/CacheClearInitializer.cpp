#include "ui/assets/CacheClearInitializer.h"

#include <string>

#include "foundation/sound/SoundManager.h"
#include "platform/assets/RemoteCatalog.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "ui/scene/SceneTransition.h"

namespace nk {

Task<void> CacheClearInitializer::InitializeCoroutine() {
  co_await NextFrame();
  if (SoundManager* sound = SoundManager::InScene(engine())) sound->ReleaseSound();
  // The scene's initialisation ends here; the clearing goes on over the next frames.
  StartTask(ClearCache(), "CacheClear");
}

Task<void> CacheClearInitializer::ClearCache() {
  // What was loaded is freed with its last reference: one frame lets the scenes let go.
  co_await NextFrame();
  std::string why;
  if (!RemoteCatalog::Of(engine()).ClearCache(&why)) {
    Log::Error("The download cache could not be cleared completely: {}", why);
    failed = true;
  }
  isComplete = true;
}

void CacheClearInitializer::Say(std::string_view key) {
  if (message) message->UpdateKey(std::string(key));
}

void CacheClearInitializer::WaitComplete() { StartTask(WaitCompleteAsync(), "CacheClear.WaitComplete"); }

Task<void> CacheClearInitializer::WaitCompleteAsync() {
  co_await NextFrame();
  if (!isComplete) Say(kClearingKey);
  co_await Until([this] { return isComplete; });
  if (!failed || !goOn) {
    Say(failed ? kFailedKey : kClearedKey);
    co_await Seconds(kResultSeconds);
    ChangeScene(engine(), SceneId::Title);
    co_return;
  }
  Say(kFailedKey);
  goOnTapped_ = false;
  goOn->onClick.AddListener(WhileAlive(this, [this] { goOnTapped_ = true; }));
  goOn->gameObject().SetActive(true);
  co_await Until([this] { return goOnTapped_; });
  ChangeScene(engine(), SceneId::Title);
}

}  // namespace nk
