/*
 * Opens the window for a talk, waits for AdvInstant to finish it, then closes the window and calls
 * back. Talks may overlap: one that was taken over leaves the window open but still calls back.
 */
#include "scenario/talk/AdvTalkManager.h"

namespace nk {

void AdvTalkManager::Start() {
  // A talk started before this first frame keeps its window.
  if (talkWindow && !started_) talkWindow->SetActive(false);
}

Task<void> AdvTalkManager::TalkPlay(std::string text, std::function<void()> callback) {
  started_ = true;
  if (talkWindow) talkWindow->SetActive(true);
  AdvInstant* instant = advInstant.get();
  if (!instant) {
    CloseWindow();
    if (callback) callback();
    co_return;
  }
  co_await instant->OnStart(std::move(text));
  // Looked up again, as the component may have gone during the wait. Since this talk is over,
  // isAdvPlay can only be up for a later one.
  const AdvInstant* after = advInstant.get();
  const bool takenOver = after && after->isAdvPlay;
  // The window and its texts are the later talk's now.
  if (!takenOver) CloseWindow();
  if (callback) callback();
}

void AdvTalkManager::TalkStop() {
  AdvInstant* instant = advInstant.get();
  if (!instant || !instant->isAdvPlay) return;
  instant->Stop();
  CloseWindow();
}

void AdvTalkManager::CloseWindow() {
  if (talkWindow) talkWindow->SetActive(false);
  for (const Ref<Text>& text : talkText)
    if (text) text->SetText({});
}

void AdvTalkManager::Func_Colutin(std::string text, std::function<void()> callback) {
  StartTask(TalkPlay(std::move(text), std::move(callback)), "AdvTalkManager.TalkPlay");
}

}  // namespace nk
