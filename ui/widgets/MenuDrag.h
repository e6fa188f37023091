// A side drawer of the home screen: a panel hidden behind the right or the left edge, pulled
// out by dragging it or by tapping its handle, over an overlay that darkens the screen as it
// opens (at most 76/255). Released past the middle of its way it opens, else it closes; each
// move runs 0.2 s on the back in-out curve. Only one of the two drawers moves at a time, and
// none settles while the screen's controls are slid away (full screen).
//
// The panel's limits come from its width w and where it stands closed: a drawer anchored at
// its screen edge, with its pivot in the middle, stands closed at +w/2 (right) or -w/2
// (left) and open at the opposite value.
#pragma once

#include <string>

#include "platform/canvas/Canvas.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/PointerHandler.h"
#include "platform/canvas/RectTransform.h"
#include "platform/core/Component.h"
#include "platform/core/Task.h"
#include "ui/widgets/FullScreenControl.h"

namespace nk {

class MenuDrag final : public Component, public PointerHandler {
 public:
  enum class MenuState { open = 0, moving = 1, close = 2 };
  enum class MenuPosition { right = 0, left = 1 };
  static constexpr float kMoveSeconds = 0.2f;

  // Set in the scene: the panel, its contents (raised to the front when it opens), the
  // controls' slide state, the other drawer and the overlay.
  Ref<RectTransform> rectTransform;
  Ref<GameObject> menu;
  Ref<FullScreenControl> fullScreen;
  Ref<GameObject> anotherObj;
  Ref<Image> fadeImage;
  // The drawers' own canvas, nested in the screen's: while a drawer is out it sorts apart,
  // over what is drawn above the screen (the talk box), and it is back in its place once
  // the drawer is in.
  Ref<Canvas> frontCanvas;
  MenuPosition menuPos = MenuPosition::right;

  bool dragMove = false;
  bool tapMove = false;
  // Limits of the panel's horizontal position, and their middle.
  float maxPos = 0, minPos = 0, halfPos = 0;
  bool dragBarEnter = false;
  MenuState menuState = MenuState::close;
  // The panel's closed and open positions.
  Vec2 positionFrom, positionTo;
  float maxFade = 76.0f / 255;
  // The last openness (0 to 1) and overlay alpha.
  float normalize = 0, fade = 0;
  // UI units per screen pixel.
  float moveRate = 1;

  bool DragBarEnter() const { return dragBarEnter; }
  // Closes with the animation (changing the companion does).
  void MenuClose();
  // Closed at once; an animation that runs is not stopped.
  void MenuReset();
  // The handle's tap.
  void TapMenu();
  void OnDragBarEnter() { dragBarEnter = true; }
  void OnDragBarExit() { dragBarEnter = false; }

  HandlerRoles handledRoles() const override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;

  // The openness of a panel at x between its limits: 0 closed, 1 open; 0 when the limits
  // are equal.
  static float Openness(MenuPosition side, float x, float minPos, float maxPos);
  std::string Describe() const override;

 protected:
  void Start() override;
  // An object switched off in the middle of a move ends it where it was going.
  void OnDisable() override;

 private:
  enum class Move { Open, Close, HalfClose };

  float ClosedLimit() const { return menuPos == MenuPosition::right ? maxPos : minPos; }
  bool OtherClosed() const;
  void RaiseToFront();
  void SendOverlayBack();
  void UpdateOverlay();
  void Settle();
  void Run(Move move, Vec2 from);
  Task<void> Animate(Move move, Vec2 from);
  void Finish(Move move);
  void SetPosition(Vec2 position);

  TaskHandle animation_;
  Move running_ = Move::Close;
  bool animating_ = false;
};

}  // namespace nk
