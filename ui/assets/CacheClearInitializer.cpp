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
  if (!RemoteCatalog::Of(engine()).ClearCache(&why))
    Log::Error("The download cache could not be cleared completely: {}", why);
  isComplete = true;
}

void CacheClearInitializer::WaitComplete() { StartTask(WaitCompleteAsync(), "CacheClear.WaitComplete"); }

Task<void> CacheClearInitializer::WaitCompleteAsync() {
  co_await NextFrame();
  co_await Until([this] { return isComplete; });
  ChangeScene(engine(), SceneId::Title);
}

}  // namespace nk
