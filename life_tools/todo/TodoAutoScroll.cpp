/*
 * Scrolls the list by setting its velocity anew in each frame, from a task that starts when the
 * pointer enters an edge zone. The task ends when its flag drops or the user data no longer marks
 * a row as lifted.
 */
#include "life_tools/todo/TodoAutoScroll.h"

#include "foundation/persist/RepositoryManager.h"

namespace nk {
namespace {

bool Lifted(Engine& engine) {
  const UserInformationRepository* user = RepositoryManager::UserOf(engine);
  return user && user->isMoveContent;
}

}  // namespace

void TodoAutoScroll::UpScrollEnter() {
  // Entering without a lifted row leaves the flag false and starts no task.
  isUpScroll = Lifted(engine());
  if (isUpScroll) StartTask(UpScroll(), "TodoAutoScroll.UpScroll");
}

void TodoAutoScroll::DownScrollEnter() {
  isDownScroll = Lifted(engine());
  if (isDownScroll) StartTask(DownScroll(), "TodoAutoScroll.DownScroll");
}

Task<void> TodoAutoScroll::UpScroll() {
  while (isUpScroll && Lifted(engine())) {
    // At the top, where y is 0 or less, no velocity is set, but the task keeps waiting for the
    // flag or the lift to end.
    if (scroll && scroll->content && scroll->content->anchoredPosition.y > 0) scroll->SetVelocity({0, -speed});
    co_await NextFrame();
  }
}

Task<void> TodoAutoScroll::DownScroll() {
  while (isDownScroll && Lifted(engine())) {
    if (scroll && scroll->content && scroll->content->anchoredPosition.y < scroll->content->sizeDelta.y)
      scroll->SetVelocity({0, speed});
    co_await NextFrame();
  }
}

void TodoAutoScroll::PointerUp() {
  isUpScroll = false;
  isDownScroll = false;
}

}  // namespace nk
