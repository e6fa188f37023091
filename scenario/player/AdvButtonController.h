// The handlers of the story player's menu and skip buttons. The menu opens only after the
// file's first message; opening it switches auto and fast-forward off, and the auto and
// fast-forward buttons in the list switch their mode on (toggle) and close the list. While
// the skip confirmation is open the menu, auto, fast-forward and full-screen buttons do
// nothing; the backlog button still works when no slide runs.
#pragma once

#include "platform/canvas/Button.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/ScrollRect.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "scenario/player/AdvSkipDialog.h"
#include "scenario/player/MenuListSlide.h"
#include "scenario/stage/AdvLogWindow.h"
#include "ui/widgets/FullScreenControl.h"

namespace nk {

class AdvDefine;

class AdvButtonController final : public Component {
 public:
  Ref<Image> autoIcon;
  Ref<Image> fastForwardIcon;
  Ref<MenuListSlide> menuSlide;
  Ref<FullScreenControl> fullScreenControl;
  Ref<AdvSkipDialog> skipDialog;
  Ref<Button> skipButton;
  Ref<GameObject> logView;
  Ref<AdvLogWindow> logWindow;

  void OnMenuButton();
  void OnAutoButton();
  void OnFastForwardButton();
  void OnFullScreenButton();
  void OnLogOpenButton();
  void OnLogCloseButton();
  void OnCloseButton() { CancelAutoMode(); }
  void OnSkipButton();
  void OnSkipCancel();

  void CancelAutoMode();
  void CancelFastForwardMode();

 private:
  AdvDefine& Define() const;
  bool SlideEnded() const { return !menuSlide || menuSlide->GetMoveEnd(); }
  void ToggleMenu() {
    if (MenuListSlide* slide = menuSlide.get()) slide->SetSlide();
  }
  static void Show(const Ref<Image>& icon, bool shown) {
    if (Image* image = icon.get()) image->gameObject().SetActive(shown);
  }
};

}  // namespace nk
