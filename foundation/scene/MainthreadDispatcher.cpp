#include "foundation/scene/MainthreadDispatcher.h"

#include "platform/core/Log.h"

namespace nk {
namespace {

Task<void> RunThen(Task<void> task, std::function<void()> callback) {
  try {
    co_await std::move(task);
  } catch (const std::exception& e) {
    Log::Error("A dispatched task failed: {}", e.what());
  }
  if (callback) callback();
}

Task<void> RunInto(Task<void> task, Completion<bool> done) {
  try {
    co_await std::move(task);
    done.Set(true);
  } catch (...) {
    done.SetException(std::current_exception());
  }
}

}  // namespace

TaskHandle MainthreadDispatcher::RegisterCoroutione(Task<void> task, std::function<void()> callback) {
  return StartTask(RunThen(std::move(task), std::move(callback)), "dispatched task");
}

Task<bool> GetAwaiter(Engine& engine, Task<void> task) {
  MainthreadDispatcher* dispatcher = MainthreadDispatcher::InScene(engine);
  NK_ASSERT(dispatcher, "GetAwaiter needs a MainthreadDispatcher in the scene");
  Completion<bool> done;
  TaskHandle handle = dispatcher->StartTask(RunInto(std::move(task), done), "awaited task");
  // The dispatcher's object may go with a scene change: then the awaiting code ends too,
  // instead of waiting for a task that no longer runs.
  co_await Until([done, handle] { return done.ready() || handle.done(); });
  if (!done.ready()) throw std::runtime_error("the awaited task was stopped before it ended");
  co_return co_await done;
}

}  // namespace nk
