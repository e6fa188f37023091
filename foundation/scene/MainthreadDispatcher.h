// Runs per-frame tasks for code that is not itself a component, on the dispatcher's own
// object, and the bridge that lets asynchronous code await such a task.
#pragma once

#include <functional>

#include "foundation/scene/Singleton.h"
#include "platform/core/Task.h"

namespace nk {

class MainthreadDispatcher final : public Singleton<MainthreadDispatcher> {
 public:
  // Runs task to its end, then calls callback. A task that fails is logged and the
  // callback still runs, so nobody waits for ever.
  TaskHandle RegisterCoroutione(Task<void> task, std::function<void()> callback);
};

// Runs task on the engine's dispatcher and completes with true when it has ended; a failure
// of the task is rethrown to the awaiting code. The dispatcher must exist.
Task<bool> GetAwaiter(Engine& engine, Task<void> task);

}  // namespace nk
