// The earlier template's scene loader: remembers the scene it was last asked for (and a
// bundle name, only recorded) and loads it by name, replacing the open scene or added to
// it. A replacing load is refused while another load runs. A scene-wide singleton.
#pragma once

#include <memory>
#include <string>

#include "foundation/scene/Singleton.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Task.h"

namespace nk {

enum class SceneAdd { Replace, Add };

class SceneLoader final : public Singleton<SceneLoader> {
 public:
  SceneLoader() { dontDestroy = true; }

  // Ends once the scene is loaded (at once when the load is refused or has no builder).
  Task<void> LoadAsync(std::string bundleName, std::string sceneName, SceneAdd add);
  Task<void> LoadCurrentScene(SceneAdd add) { return LoadAsync(bundleName_, sceneName_, add); }
  const std::string& GetCurrentScene() const { return sceneName_; }
  const std::string& GetCurrentBundle() const { return bundleName_; }
  bool isLoading() const { return running_ && !running_->isDone(); }

 private:
  std::string bundleName_;
  std::string sceneName_;
  std::shared_ptr<SceneLoad> running_;
};

}  // namespace nk
