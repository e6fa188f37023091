/*
 * Runs the opening and the closing of a dialog around its animation. Show and Hide each hand the
 * animation a completion that clears the animating flag, calls the dialog's own hook and then the
 * caller's callback. Without an animation the completion runs inside the call itself, so callers
 * must be ready for it before Show or Hide returns.
 */
#include "ui/dialog/UIDialog.h"

#include "foundation/sound/SoundManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "ui/dialog/UIDialogAnimation.h"

namespace nk {

UIDialogAnimation* UIDialog::DialogAnimation() {
  if (!animation_) animation_ = GetComponent<UIDialogAnimation>();
  return animation_.get();
}

void UIDialog::Initialize(Params param) {
  initializeParameter = std::move(param);
  OnInitialize(initializeParameter);
  if (SoundManager* sound = SoundManager::InScene(engine())) sound->PlaySe(std::string(kOpenSound));
}

void UIDialog::Show(std::function<void()> onOpenComplete) {
  gameObject().SetActive(true);
  isAnimation_ = true;
  isClosing_ = false;
  // The completion captures a raw this and may run many frames later, hence the WhileAlive guard.
  auto done = WhileAlive(this, [this, onOpenComplete = std::move(onOpenComplete)] {
    isAnimation_ = false;
    OnOpenComplete();
    if (onOpenComplete) onOpenComplete();
  });
  UIDialogAnimation* animation = DialogAnimation();
  if (!animation) {
    Log::Warning("Dialog '{}' has no animation: it opens at once", gameObject().name());
    done();
    return;
  }
  animation->StartOpenAnimation(*this, std::move(done));
}

void UIDialog::Hide(std::function<void()> onCloseComplete) {
  isClosing_ = true;
  // OnClose already sees IsClosing as true, while the close animation has not started yet.
  OnClose();
  isAnimation_ = true;
  auto done = WhileAlive(this, [this, onCloseComplete = std::move(onCloseComplete)] {
    isAnimation_ = false;
    gameObject().SetActive(false);
    OnCloseComplete();
    if (onCloseComplete) onCloseComplete();
  });
  UIDialogAnimation* animation = DialogAnimation();
  if (!animation) {
    done();
    return;
  }
  animation->StartCloseAnimation(*this, std::move(done));
}

}  // namespace nk
