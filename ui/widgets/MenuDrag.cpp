/*
 * Moves a drawer between its closed and open positions by drag, by tap or by call, and keeps the
 * overlay in step. A drag writes the panel's position directly and hands over to Settle on
 * release; a tap or a close goes through Run, which starts the one animation task, and Finish
 * lands it. menuState links the two drawers: a drag or a tap begins only while the other drawer's
 * state is close, so every path must bring the state back there once the panel is in.
 */
#include "ui/widgets/MenuDrag.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/canvas/CanvasScaler.h"
#include "platform/canvas/Screen.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "ui/menu/Easing2D.h"

namespace nk {

HandlerRoles MenuDrag::handledRoles() const { return {HandlerRole::BeginDrag, HandlerRole::Drag, HandlerRole::EndDrag}; }

void MenuDrag::Start() {
  if (!rectTransform) rectTransform = RectTransform::Find(gameObject());
  if (!rectTransform) {
    Log::Error("MenuDrag on '{}' has no panel", gameObject().Path());
    return;
  }
  const float width = rectTransform->rect().width;
  const float closed = rectTransform->anchoredPosition.x;
  // A right drawer opens towards smaller x, a left one towards larger x. With a width of 600, a
  // right drawer closed at 300 gets the limits -300 and 300, the middle 0 and the open position
  // -300.
  if (menuPos == MenuPosition::right) {
    maxPos = closed;
    minPos = -width / 2;
  } else {
    minPos = closed;
    maxPos = width / 2;
  }
  positionFrom = rectTransform->anchoredPosition;
  positionTo = positionFrom + Vec2(menuPos == MenuPosition::right ? -width : width, 0);
  halfPos = (maxPos + minPos) / 2;
  menuState = MenuState::close;
  dragBarEnter = false;
  const CanvasScaler* scaler = gameObject().GetComponentInParent<CanvasScaler>();
  const int screenWidth = Screen::Of(engine()).width();
  // Drag deltas come in screen pixels: a reference width of 1080 on a screen 1440 wide gives 0.75
  // units per pixel.
  moveRate = scaler && screenWidth > 0 ? scaler->referenceResolution.x / static_cast<float>(screenWidth) : 1;
  maxFade = 76.0f / 255;
}

float MenuDrag::Openness(MenuPosition side, float x, float minPos, float maxPos) {
  if (maxPos == minPos) return 0;
  // For a right drawer between -300 and 300, x = 150 gives (150 - 300) / (-300 - 300) = 0.25. The
  // clamp absorbs the overshoot of the back curve.
  const float t = side == MenuPosition::right ? (x - maxPos) / (minPos - maxPos) : (x - minPos) / (maxPos - minPos);
  return std::clamp(t, 0.0f, 1.0f);
}

bool MenuDrag::OtherClosed() const {
  // A missing other drawer counts as closed, so a single drawer works alone.
  const MenuDrag* other = anotherObj ? anotherObj->GetComponent<MenuDrag>() : nullptr;
  return !other || other->menuState == MenuState::close;
}

void MenuDrag::RaiseToFront() {
  if (frontCanvas) frontCanvas->SetOverrideSorting(true);
  if (fadeImage) {
    fadeImage->gameObject().SetActive(true);
    fadeImage->gameObject().SetAsLastSibling();
  }
  if (menu) menu->SetAsLastSibling();
}

void MenuDrag::SendOverlayBack() {
  if (fadeImage) fadeImage->gameObject().SetAsFirstSibling();
  // The canvas keeps sorting in front while the other drawer is still out.
  if (frontCanvas && OtherClosed()) frontCanvas->SetOverrideSorting(false);
}

void MenuDrag::UpdateOverlay() {
  if (!rectTransform) return;
  normalize = Openness(menuPos, rectTransform->anchoredPosition.x, minPos, maxPos);
  // The alpha equals the openness until it meets maxFade, so the overlay is at its darkest from
  // about 30% open onwards.
  fade = std::clamp(normalize, 0.0f, maxFade);
  if (!fadeImage) return;
  fadeImage->SetColor(Color(0, 0, 0, fade));
  // A clear overlay lets touches through to the screen.
  fadeImage->raycastTarget = fade > 0;
}

void MenuDrag::SetPosition(Vec2 position) {
  if (rectTransform) rectTransform->anchoredPosition = position;
}

void MenuDrag::OnBeginDrag(PointerEventData& /*e*/) {
  if (!rectTransform || !OtherClosed()) return;
  // The drag takes over from a move that runs.
  animation_.Stop();
  animating_ = false;
  tapMove = false;
  dragMove = true;
  menuState = MenuState::moving;
  RaiseToFront();
}

void MenuDrag::OnDrag(PointerEventData& e) {
  // A drag refused at its beginning leaves dragMove false, so its later moves are ignored here.
  if (!rectTransform || !dragMove || !OtherClosed()) return;
  float& x = rectTransform->anchoredPosition.x;
  x = std::clamp(x + e.delta.x * moveRate, minPos, maxPos);
  UpdateOverlay();
}

void MenuDrag::OnEndDrag(PointerEventData& /*e*/) {
  if (!rectTransform) return;
  dragMove = false;
  Settle();
  // Settle starts nothing for a panel dragged fully back, so the state is closed here; left at
  // moving, it would block the other drawer. The exact comparison holds because the drag clamps x
  // to this very limit.
  if (rectTransform->anchoredPosition.x == ClosedLimit()) {
    SendOverlayBack();
    menuState = MenuState::close;
  }
}

void MenuDrag::Settle() {
  if (fullScreen && !fullScreen->slideState) return;
  if (dragMove || tapMove || !rectTransform) return;
  const float x = rectTransform->anchoredPosition.x;
  // The exact middle counts as open on both sides.
  const bool pastHalf = menuPos == MenuPosition::right ? x <= halfPos : x >= halfPos;
  if (pastHalf) {
    Run(Move::Open, rectTransform->anchoredPosition);
  } else if (x != ClosedLimit()) {
    Run(Move::HalfClose, rectTransform->anchoredPosition);
  }
}

void MenuDrag::TapMenu() {
  if (!dragMove && OtherClosed()) {
    RaiseToFront();
    tapMove = true;
  }
  // From here tapMove keeps Settle from acting until Finish clears it.
  if (!tapMove) return;
  switch (menuState) {
    case MenuState::close:
      Run(Move::Open, positionFrom);
      return;
    case MenuState::open:
      Run(Move::Close, positionTo);
      return;
    case MenuState::moving:
      // Left where a drag in full screen dropped it, nothing moves it: the tap settles it.
      if (!animating_) {
        // Cleared first, since Settle returns at once while a tap is marked.
        tapMove = false;
        Settle();
      }
      return;
  }
}

void MenuDrag::MenuClose() {
  if (!rectTransform) return;
  // An open drawer closes from its open position, one in mid-move from where it stands; a closed
  // one is left alone.
  if (menuState == MenuState::open) {
    Run(Move::Close, positionTo);
  } else if (menuState == MenuState::moving && rectTransform->anchoredPosition.x != ClosedLimit()) {
    Run(Move::HalfClose, rectTransform->anchoredPosition);
  }
}

void MenuDrag::MenuReset() {
  SetPosition(positionFrom);
  menuState = MenuState::close;
  if (fadeImage) {
    fadeImage->SetColor(Color(0, 0, 0, 0));
    fadeImage->raycastTarget = false;
  }
  SendOverlayBack();
  normalize = 0;
  fade = 0;
}

void MenuDrag::Run(Move move, Vec2 from) {
  // The old task must stop first, or two tasks would write the position in turn.
  animation_.Stop();
  menuState = MenuState::moving;
  running_ = move;
  animating_ = true;
  animation_ = StartTask(Animate(move, from), "drawer move");
}

// Open: elapsed time from 0 up, landing on the open position; the closes: the time left
// from 0.2 s down, landing on the closed one.
Task<void> MenuDrag::Animate(Move move, Vec2 from) {
  const Vec2 start = move == Move::Close ? positionTo : from;
  float clock = move == Move::Open ? 0 : kMoveSeconds;
  for (;;) {
    const float dt = engine().time().deltaTime;
    clock += move == Move::Open ? dt : -dt;
    // Leaves before the end value is drawn; Finish then sets the exact position. A close with
    // frames of 0.06 s draws p = 0.7, 0.4 and 0.1, running the curve backwards from start to
    // positionFrom.
    if (move == Move::Open ? clock >= kMoveSeconds : clock <= 0) break;
    const float p = clock / kMoveSeconds;
    SetPosition(move == Move::Open ? Easing2D::BackInOut(p, 1, start, positionTo, 1)
                                   : Easing2D::BackInOut(p, 1, positionFrom, start, 1));
    UpdateOverlay();
    co_await NextFrame();
  }
  Finish(move);
}

void MenuDrag::Finish(Move move) {
  animating_ = false;
  tapMove = false;
  if (move == Move::Open) {
    SetPosition(positionTo);
    UpdateOverlay();
    menuState = MenuState::open;
    return;
  }
  SetPosition(positionFrom);
  // Reads the panel's position, so it has to follow SetPosition.
  UpdateOverlay();
  menuState = MenuState::close;
  SendOverlayBack();
}

void MenuDrag::OnDisable() {
  if (!animating_) return;
  animation_.Stop();
  // Finishing at once keeps the state from staying at moving, which would hold the other drawer
  // shut.
  Finish(running_);
}

std::string MenuDrag::Describe() const {
  // The order must follow the values of MenuState.
  static constexpr const char* kStates[] = {"open", "moving", "close"};
  return fmt::format("{} {} openness {:.2f}", menuPos == MenuPosition::right ? "right" : "left",
                     kStates[static_cast<int>(menuState)], normalize);
}

}  // namespace nk
