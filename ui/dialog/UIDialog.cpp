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
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe(std::string(kOpenSound));
}

void UIDialog::Show(std::function<void()> onOpenComplete) {
  gameObject().SetActive(true);
  isAnimation_ = true;
  isClosing_ = false;
  Ref<UIDialog> self(this);
  auto done = [self, onOpenComplete = std::move(onOpenComplete)] {
    if (!self) return;
    self->isAnimation_ = false;
    self->OnOpenComplete();
    if (onOpenComplete) onOpenComplete();
  };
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
  OnClose();
  isAnimation_ = true;
  Ref<UIDialog> self(this);
  auto done = [self, onCloseComplete = std::move(onCloseComplete)] {
    if (!self) return;
    self->isAnimation_ = false;
    self->gameObject().SetActive(false);
    self->OnCloseComplete();
    if (onCloseComplete) onCloseComplete();
  };
  UIDialogAnimation* animation = DialogAnimation();
  if (!animation) {
    done();
    return;
  }
  animation->StartCloseAnimation(*this, std::move(done));
}

}  // namespace nk
