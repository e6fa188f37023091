/*
 * Fades the skip panel in and out with a single countdown that Update runs down by frame time.
 * closing_ gives the direction, and the panel is deactivated only once a closing fade has ended.
 */
#include "scenario/player/AdvSkipDialog.h"

#include "foundation/sound/SoundManager.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/core/Engine.h"

namespace nk {
namespace {

constexpr const char* kOpenSe = "SE_010";

}  // namespace

void AdvSkipDialog::Open() {
  if (!skipDialog) return;
  if (IsAnimation()) {
    nextQueue = [this] { StartDialog(); };
    return;
  }
  StartDialog();
}

void AdvSkipDialog::StartDialog() {
  if (GameObject* panel = skipDialog.get()) panel->SetActive(true);
  closing_ = false;
  animating_ = kAnimationSeconds;
  if (SoundManager* sound = SoundManager::InScene(engine())) sound->PlaySe(kOpenSe);
}

void AdvSkipDialog::Close() {
  if (!skipDialog || !skipDialog->activeSelf()) return;
  closing_ = true;
  animating_ = kAnimationSeconds;
}

void AdvSkipDialog::Update() {
  GameObject* panel = skipDialog.get();
  if (!panel || animating_ <= 0) return;
  animating_ -= engine().time().deltaTime;
  // With 0.05 s of the 0.2 s left, t is 0.75, so alpha is 0.75 when opening and 0.25 when closing.
  const float t = animating_ > 0 ? 1 - animating_ / kAnimationSeconds : 1;
  if (CanvasGroup* group = panel->GetComponent<CanvasGroup>()) group->SetAlpha(closing_ ? 1 - t : t);
  if (animating_ > 0) return;
  animating_ = 0;
  if (!closing_) return;
  closing_ = false;
  panel->SetActive(false);
  if (!nextQueue) return;
  // Emptied before the call, so a request queued during the call is not wiped afterwards.
  std::function<void()> next = std::move(nextQueue);
  nextQueue = nullptr;
  next();
}

}  // namespace nk
