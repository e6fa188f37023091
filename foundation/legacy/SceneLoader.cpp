/*
 * Starts a load through the engine's scene manager and waits until it reports done.
 */
#include "foundation/legacy/SceneLoader.h"

#include "platform/core/Log.h"

namespace nk {

Task<void> SceneLoader::LoadAsync(std::string bundleName, std::string sceneName, SceneAdd add) {
  // Checked before the names are recorded, so a refused load leaves them unchanged.
  if (add == SceneAdd::Replace && isLoading()) {
    Log::Warning("SceneLoader: \"{}\" is not loaded while another load runs", sceneName);
    co_return;
  }
  bundleName_ = std::move(bundleName);
  sceneName_ = std::move(sceneName);
  std::shared_ptr<SceneLoad> load = engine().scenes().LoadAsync(
      sceneName_, add == SceneAdd::Add ? LoadSceneMode::Additive : LoadSceneMode::Single);
  if (!load) co_return;
  // Additive loads are not kept, so they never block a later replacing one.
  if (add == SceneAdd::Replace) running_ = load;
  co_await Until([load] { return load->isDone(); });
}

}  // namespace nk
