/*
 * Turns presses on the story's menu, backlog and skip buttons into changes of the mode flags in
 * AdvDefine, which the story's phases read as they step. Most handlers first check that no skip
 * confirmation is open and that the menu slide has come to rest, then do their work and toggle the
 * menu. OnSkipButton raises _isSkip, which blocks those handlers until OnSkipCancel or the
 * confirmed skip lowers it.
 */
#include "scenario/player/AdvButtonController.h"

#include "foundation/sound/SoundManager.h"
#include "platform/core/Engine.h"
#include "scenario/script/AdvDefine.h"

namespace nk {

AdvDefine& AdvButtonController::Define() const { return AdvDefine::Of(engine()); }

void AdvButtonController::OnMenuButton() {
  AdvDefine& define = Define();
  // advStart is lowered when a story starts and again before each change of file, so the menu
  // stays shut in between.
  if (define._isSkip || !define.advStart) return;
  CancelAutoMode();
  CancelFastForwardMode();
  ToggleMenu();
  if (SoundManager* sound = SoundManager::InScene(engine())) sound->PlaySe("SE_010");
}

void AdvButtonController::OnAutoButton() {
  AdvDefine& define = Define();
  if (define._isSkip || !SlideEnded()) return;
  define._isAuto = !define._isAuto;
  if (define._isAuto) Show(autoIcon, true);
  ToggleMenu();
}

void AdvButtonController::OnFastForwardButton() {
  AdvDefine& define = Define();
  if (define._isSkip || !SlideEnded()) return;
  define._isFastForward = !define._isFastForward;
  if (define._isFastForward) Show(fastForwardIcon, true);
  ToggleMenu();
}

void AdvButtonController::OnFullScreenButton() {
  if (Define()._isSkip || !SlideEnded()) return;
  if (FullScreenControl* full = fullScreenControl.get()) full->FullScreenStart();
  ToggleMenu();
}

void AdvButtonController::OnLogOpenButton() {
  if (!SlideEnded()) return;
  if (GameObject* view = logView.get()) view->SetActive(true);
  ToggleMenu();
  if (AdvLogWindow* log = logWindow.get()) log->ScrollToEnd();
}

void AdvButtonController::OnLogCloseButton() {
  if (GameObject* view = logView.get()) view->SetActive(false);
}

void AdvButtonController::OnSkipButton() {
  if (AdvSkipDialog* dialog = skipDialog.get()) dialog->Open();
  Define()._isSkip = true;
  // The button stays disabled while the question is open, so a second press cannot open it again;
  // OnSkipCancel enables it.
  if (Button* button = skipButton.get()) button->SetInteractable(false);
}

void AdvButtonController::OnSkipCancel() {
  if (AdvSkipDialog* dialog = skipDialog.get()) dialog->Close();
  Define()._isSkip = false;
  if (Button* button = skipButton.get()) button->SetInteractable(true);
}

void AdvButtonController::CancelAutoMode() {
  AdvDefine& define = Define();
  // With the mode already off, the icon is left untouched.
  if (!define._isAuto) return;
  define._isAuto = false;
  Show(autoIcon, false);
}

void AdvButtonController::CancelFastForwardMode() {
  AdvDefine& define = Define();
  if (!define._isFastForward) return;
  define._isFastForward = false;
  Show(fastForwardIcon, false);
}

}  // namespace nk
