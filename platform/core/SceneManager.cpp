#include "platform/core/SceneManager.h"

#include <atomic>
#include <limits>
#include <utility>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneBuilding.h"
#include "platform/core/SceneUnloading.h"
#include "platform/core/WorkerPool.h"

namespace nk {

namespace {

// Lets go of released on a worker thread (at once when there is nothing).
void ReleaseOnWorker(Engine& engine, SceneUnloading::Released released) {
  if (released.empty()) return;
  // The job owns the last references, which it drops on its worker; it counts as the
  // engine's running work, so a frame that waits for the workers sees the memory back.
  const std::shared_ptr<std::atomic<int>>& running = engine.workersRunning();
  running->fetch_add(1);
  engine.workers().Submit([held = std::move(released), running]() mutable {
    held.clear();
    running->fetch_sub(1);
  });
}

}  // namespace

SceneManager::SceneManager(Engine& engine) : engine_(engine) {
  active_ = std::make_unique<Scene>(engine, "");
  active_->SetLive(true);
  persistent_ = std::make_unique<Scene>(engine, "DontDestroyOnLoad");
  persistent_->SetLive(true);
}

SceneManager::~SceneManager() = default;

void SceneManager::Register(std::string name, Builder builder) { builders_[std::move(name)] = std::move(builder); }

bool SceneManager::Has(std::string_view name) const { return builders_.find(name) != builders_.end(); }

std::shared_ptr<SceneLoad> SceneManager::LoadAsync(std::string_view name, LoadSceneMode mode) {
  auto it = builders_.find(name);
  if (it == builders_.end()) {
    Log::Error("Scene '{}' cannot be loaded: no builder is registered for it", name);
    return nullptr;
  }
  auto load = std::make_shared<SceneLoad>();
  load->name_ = std::string(name);
  load->owned_ = std::make_unique<Scene>(engine_, std::string(name));
  load->scene_ = load->owned_.get();
  load->mode_ = mode;
  load->frame_ = engine_.time().frameCount;
  SceneBuilding& building = SceneBuilding::Of(engine_);
  {
    // Put back however the builder ends.
    struct Current {
      Scene*& slot;
      Scene* outer;
      ~Current() { slot = outer; }
    } current{building.scene_, std::exchange(building.scene_, load->scene_)};
    it->second(*load->scene_);
  }
  building.built.Invoke(*load->scene_);
  if (!building.scene_) building.hiddenAtStart_.clear();
  loads_.push_back(load);
  return load;
}

GameObject* SceneManager::Find(std::string_view name, Inactive inactive) const {
  if (GameObject* o = active_->Find(name, inactive)) return o;
  return persistent_->Find(name, inactive);
}

void SceneManager::ActivatePending() {
  // By index: a part may load another scene.
  for (std::size_t i = 0; i < loads_.size(); ++i) {
    const std::shared_ptr<SceneLoad> load = loads_[i];
    if (load->frame_ != engine_.time().frameCount && load->scene_->buildPending())
      load->scene_->BuildPending(kBuildSecondsPerFrame);
  }
  while (!loads_.empty() && loads_.front()->allowSceneActivation && !loads_.front()->scene_->activationHeld()) {
    // The parts still waiting are built before it goes live; they may hold it once more.
    Scene& next = *loads_.front()->scene_;
    next.BuildPending(std::numeric_limits<double>::infinity());
    if (next.activationHeld()) break;
    auto load = loads_.front();
    loads_.erase(loads_.begin());
    if (load->mode_ == LoadSceneMode::Additive) {
      for (GameObject* root : load->scene_->Roots()) root->SetParent(&active_->root());
      load->owned_.reset();
      load->scene_ = active_.get();
      load->done_ = true;
      continue;
    }
    // The old scene's objects get OnDisable and OnDestroy before the new scene wakes.
    SceneUnloading::Released released;
    SceneUnloading::Of(engine_).handOver.Invoke(released);
    for (GameObject* root : active_->Roots()) root->Destroy();
    engine_.loop().SweepDestroyed();
    ReleaseOnWorker(engine_, std::move(released));
    active_ = std::move(load->owned_);
    {
      SceneBuilding& building = SceneBuilding::Of(engine_);
      building.waking_ = true;
      active_->SetLive(true);
      building.waking_ = false;
    }
    load->done_ = true;
    sceneActivated.Invoke(active_->name());
  }
}

void SceneManager::Shutdown() {
  for (auto& load : loads_)
    for (GameObject* root : load->scene_->Roots()) root->Destroy();
  for (GameObject* root : active_->Roots()) root->Destroy();
  for (GameObject* root : persistent_->Roots()) root->Destroy();
  engine_.loop().SweepDestroyed();
  loads_.clear();
}

}  // namespace nk
