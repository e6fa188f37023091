/*
 * Awaits each start-up step before the next, so a failed per-frame step keeps the worker step and
 * the event from running.
 */
#include "foundation/scene/SceneInitializer.h"

#include "foundation/scene/MainthreadDispatcher.h"

namespace nk {

Task<void> SceneInitializer::InitializeCoroutine() { co_await NextFrame(); }

Task<void> SceneInitializer::InitializeAsync(std::string /*prevSceneName*/) {
  co_await GetAwaiter(engine(), InitializeCoroutine());
  co_await RunOnWorker([this] { Initialize(); });
  OnSceneInitializedAction.Invoke();
}

}  // namespace nk
