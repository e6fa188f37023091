/*
 * Runs a scene change as a chain: To starts a load whose activation is held back and fades the
 * overlay in, OnHide releases the activation, a per-frame watcher sees the load done and starts
 * SceneStart, and that fades the overlay out until OnFinish ends the change. changing_ stays true
 * along the whole chain, and requests made meanwhile are parked in waiting_. The first scene joins
 * the chain at SceneStart.
 */
#include "ui/scene/SceneTransition.h"

#include <utility>

#include "foundation/scene/SceneInitializer.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "ui/menu/MenuManager.h"

namespace nk {

void ChangeScene(Engine& engine, std::string_view sceneName) {
  if (SceneTransition* transition = SceneTransition::InScene(engine)) transition->To(sceneName);
}

void ChangeScene(Engine& engine, SceneId scene) { ChangeScene(engine, NameOf(scene)); }

void SceneTransition::Awake() {
  if (!RegisterInstance()) return;
  Initialize();
  changing_ = true;  // the first scene starts behind the overlay
}

void SceneTransition::Start() {
  // After every object of the first scene has woken.
  StartTask(SceneStart(), "first scene start");
}

void SceneTransition::To(std::string_view sceneName) {
  if (changing_) {
    // headingFor_ is emptied once the load is done. A second request for Home is therefore dropped
    // while Home loads, but waits and loads it again if made while Home's initializer runs.
    if (sceneName == headingFor_) {
      Log::Warning("Scene change to '{}' dropped: the running change leads there", sceneName);
      return;
    }
    Log::Info("Scene change to '{}' waits for the running change", sceneName);
    waiting_ = sceneName;
    return;
  }
  auto load = engine().scenes().LoadAsync(sceneName);
  // A refused load returns before any state changes, so the next request is still accepted.
  if (!load) return;
  changing_ = true;
  headingFor_ = sceneName;
  previousScene_ = engine().scenes().active().name();
  Log::Info("Scene change: {} -> {}", previousScene_, sceneName);
  load->allowSceneActivation = false;
  sceneLoadOperation = load;
  // OnFinish left this object inactive, so it is activated again before the fade begins.
  gameObject().SetActive(true);
  TransOut(nullptr, nullptr);
  // The connection is this object's: the watch ends with it.
  watcher_ = engine().timers().EveryFrame([this] {
    if (!sceneLoadOperation || !sceneLoadOperation->isDone()) return;
    sceneLoadOperation.reset();
    headingFor_.clear();
    watcher_.Disconnect();
    StartTask(SceneStart(), "scene start");
  });
}

Task<void> SceneTransition::SceneStart() {
  Scene& scene = engine().scenes().active();
  const std::string name = scene.name();
  initializer = scene.FindObjectOfType<SceneInitializer>();
  try {
    if (initializer) {
      co_await initializer->InitializeAsync(previousScene_);
    } else {
      Log::Warning("Scene initializer not found in scene:{}", name);
    }
    // The menus start only after the initializer has finished; if it throws, they are skipped and
    // the fade still follows.
    if (MenuManager* menus = scene.FindObjectOfType<MenuManager>()) co_await menus->Initialize();
  } catch (const std::exception& e) {
    // Fade in anyway: the app must never stay behind an opaque overlay.
    Log::Error("Scene '{}' failed to start: {}", name, e.what());
  }
  Log::Info("Scene started: {}", name);
  TransIn(nullptr);
}

void SceneTransition::Transition(float pos) {
  if (!target) return;
  target->SetColor(target->color().WithAlpha(pos));
}

void SceneTransition::OnHide() {
  if (sceneLoadOperation) sceneLoadOperation->allowSceneActivation = true;
}

void SceneTransition::OnFinish() {
  gameObject().SetActive(false);
  // Cleared before the waiting request is started, since To would otherwise park it again. If its
  // load is refused, changing_ stays false and the current scene gets its shown hook after all.
  changing_ = false;
  headingFor_.clear();
  if (!waiting_.empty()) {
    To(std::exchange(waiting_, {}));
    if (changing_) return;  // left at once: its shown hook would start what is not seen
  }
  Log::Info("Scene shown: {}", engine().scenes().active().name());
  if (SceneInitializer* init = initializer.get()) init->OnSceneChanged();
}

}  // namespace nk
