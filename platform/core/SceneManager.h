// Scenes by name. A builder creates a scene's objects; a load builds the scene at once
// without activating it, and activates it at the end of the first frame in which its
// allowSceneActivation is set and nothing holds it (Scene::HoldActivation). Activation replaces the active scene: its objects are
// destroyed, except those moved to the persistent scene by DontDestroyOnLoad. An additive
// load instead adds its objects to the active scene, which stays the active one.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Event.h"
#include "platform/core/Scene.h"

namespace nk {

enum class LoadSceneMode { Single, Additive };

class SceneLoad {
 public:
  bool allowSceneActivation = true;
  bool isDone() const { return done_; }
  // 0.9 while built and waiting for activation, 1 when done, as the engine reports it.
  float progress() const { return done_ ? 1.0f : 0.9f; }
  Scene& scene() const { return *scene_; }
  const std::string& name() const { return name_; }

 private:
  friend class SceneManager;
  std::string name_;
  std::unique_ptr<Scene> owned_;
  Scene* scene_ = nullptr;
  LoadSceneMode mode_ = LoadSceneMode::Single;
  // The frame that built it, which builds none of its later parts.
  std::int64_t frame_ = 0;
  bool done_ = false;
};

class SceneManager {
 public:
  using Builder = std::function<void(Scene&)>;

  explicit SceneManager(Engine& engine);
  ~SceneManager();

  void Register(std::string name, Builder builder);
  bool Has(std::string_view name) const;

  // Null (with an error line) for a name without a builder.
  std::shared_ptr<SceneLoad> LoadAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  // Loads and activates at the end of this frame.
  std::shared_ptr<SceneLoad> Load(std::string_view name) { return LoadAsync(name); }

  // The live scene; before the first activation an empty one named "".
  Scene& active() const { return *active_; }
  // Holds the objects that survive scene changes.
  Scene& persistent() const { return *persistent_; }
  // The active scene first, then the persistent one.
  GameObject* Find(std::string_view name, Inactive inactive = Inactive::Skip) const;
  template <class T>
  T* FindObjectOfType(Inactive inactive = Inactive::Skip) const {
    if (T* t = active_->FindObjectOfType<T>(inactive)) return t;
    return persistent_->FindObjectOfType<T>(inactive);
  }

  // Fires after a scene became active, with its name.
  Event<const std::string&> sceneActivated;

  // The real time a frame gives to the later parts of the scenes being built
  // (Scene::BuildLater).
  static constexpr double kBuildSecondsPerFrame = 0.004;

  // Called by the loop at the end of each frame: builds a frame's share of the later parts,
  // then activates what may go live.
  void ActivatePending();
  // Destroys every scene (engine shutdown).
  void Shutdown();

 private:
  Engine& engine_;
  std::map<std::string, Builder, std::less<>> builders_;
  std::unique_ptr<Scene> active_;
  std::unique_ptr<Scene> persistent_;
  std::vector<std::shared_ptr<SceneLoad>> loads_;
};

}  // namespace nk
