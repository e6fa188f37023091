/*
 * Plays both directions of the scale animation through one Run, which takes the start, the end and
 * the ease.
 */
#include "ui/dialog/UIDialogAnimationScale.h"

#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"
#include "ui/dialog/UIDialog.h"

namespace nk {

void UIDialogAnimationScale::StartOpenAnimation(UIDialog& dialog, std::function<void()> onComplete) {
  Run(dialog, Vec3(0, 0, 0), Vec3::One(), showEaseType, std::move(onComplete));
}

void UIDialogAnimationScale::StartCloseAnimation(UIDialog& dialog, std::function<void()> onComplete) {
  Run(dialog, Vec3::One(), Vec3(0, 0, 0), closeEaseType, std::move(onComplete));
}

void UIDialogAnimationScale::Run(UIDialog& dialog, Vec3 from, Vec3 to, Ease ease, std::function<void()> onComplete) {
  GameObject& object = dialog.gameObject();
  // A close that interrupts an opening (or the reverse) takes over the dialog's scale.
  Tweens::Kill(object.engine(), &object);
  // The start scale is set outright, whatever the dialog had: a close that cuts an opening at 0.5
  // still begins at 1.
  object.transform().localScale = from;
  Tween& tween = Tweens::Scale(object, to, duration).SetEase(ease);
  if (onComplete) tween.OnComplete(std::move(onComplete));
}

}  // namespace nk
