// A scene's start-up work, found and awaited by the scene change before the scene fades
// in: first the per-frame initialisation, then the worker-thread one, then
// OnSceneInitializedAction. OnSceneChanged runs after the fade-in has ended.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Task.h"

namespace nk {

class SceneInitializer : public Component {
 public:
  Event<> OnSceneChangedAction;
  Event<> OnSceneInitializedAction;

  // Runs on a worker thread; must not touch engine objects. Does nothing here.
  virtual void Initialize() {}
  // Waits one frame here.
  virtual Task<void> InitializeCoroutine();
  // Raises OnSceneChangedAction.
  virtual void OnSceneChanged() { OnSceneChangedAction.Invoke(); }

  // The scene name is not used.
  Task<void> InitializeAsync(std::string prevSceneName);
};

}  // namespace nk
