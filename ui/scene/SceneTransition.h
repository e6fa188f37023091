// The one way from one scene to the next: fades a full-screen overlay in, lets the engine
// replace the scene, runs the new scene's initializer and its menu manager's
// initialisation, and fades the overlay out again. One per engine (SceneTransition::Of):
// it survives every scene change; a copy placed in a later scene removes itself. Code
// changes scene with ChangeScene(engine, SceneId); To(name) serves names read as text.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "foundation/scene/Singleton.h"
#include "platform/canvas/Image.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneManager.h"
#include "ui/menu/MenuTransition.h"
#include "ui/scene/SceneId.h"

namespace nk {

class SceneInitializer;

class SceneTransition final : public Singleton<SceneTransition, MenuTransition> {
 public:
  SceneTransition() { dontDestroy = true; }

  // The full-screen overlay whose alpha the transition drives.
  Ref<Image> target;
  std::shared_ptr<SceneLoad> sceneLoadOperation;
  Ref<SceneInitializer> initializer;

  // Returns at once; the change runs over the following frames. A request while a change
  // runs waits and starts once that change has ended (the scene it led to is left at once,
  // without its shown hook); of several waiting requests the last wins, and a repeat of the
  // scene the change is still heading for is dropped.
  void To(std::string_view sceneName);
  void To(SceneId scene) { To(NameOf(scene)); }
  bool changing() const { return changing_; }

 protected:
  void Awake() override;
  void Start() override;
  void Transition(float pos) override;
  void OnHide() override;
  void OnFinish() override;

 private:
  Task<void> SceneStart();

  Connection watcher_;
  std::string previousScene_;
  // The scene the running change leads to, until it is live.
  std::string headingFor_;
  // A request made while a change runs.
  std::string waiting_;
  bool changing_ = false;
};

// The scene change of the engine's transition; nothing where the engine has none (a test's
// engine without scenes).
void ChangeScene(Engine& engine, SceneId scene);
void ChangeScene(Engine& engine, std::string_view sceneName);

}  // namespace nk
