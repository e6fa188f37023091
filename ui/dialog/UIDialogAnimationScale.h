// The dialogs' one animation: the dialog's object grows from nothing to its full size, with
// a little overshoot, and shrinks back to nothing when it closes.
#pragma once

#include "platform/core/Math.h"
#include "platform/tween/Ease.h"
#include "ui/dialog/UIDialogAnimation.h"

namespace nk {

class UIDialogAnimationScale final : public Cloneable<UIDialogAnimationScale, UIDialogAnimation> {
 public:
  float duration = 0.3f;
  Ease showEaseType = Ease::OutBack;
  Ease closeEaseType = Ease::InBack;

  void StartOpenAnimation(UIDialog& dialog, std::function<void()> onComplete) override;
  void StartCloseAnimation(UIDialog& dialog, std::function<void()> onComplete) override;

 private:
  void Run(UIDialog& dialog, Vec3 from, Vec3 to, Ease ease, std::function<void()> onComplete);
};

}  // namespace nk
