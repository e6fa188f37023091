/*
 * Turns pointer events into flags that a reader polls: held from press to release, and clicked
 * until asked. While locked, events reach neither the flags nor the AppTouch base.
 */
#include "scenario/stage/AdvTouchButton.h"

#include "platform/canvas/Graphic.h"
#include "platform/core/GameObject.h"

namespace nk {

void AdvTouchButton::InitButton() {
  _bTouch = _bClick = _bLock = _bSelect = false;
  _anmName.clear();
}

void AdvTouchButton::OnPointerDown(PointerEventData& e) {
  if (_bLock) return;
  AppTouch::OnPointerDown(e);
  _bTouch = true;
}

void AdvTouchButton::OnPointerUp(PointerEventData& e) {
  if (_bLock) return;
  AppTouch::OnPointerUp(e);
  _bTouch = false;
}

void AdvTouchButton::OnPointerClick(PointerEventData& e) {
  if (_bLock) return;
  AppTouch::OnPointerClick(e);
  _bClick = true;
}

bool AdvTouchButton::GetClick() {
  const bool clicked = _bClick && !_bLock;
  // Cleared even when locked, so a click made before the lock does not surface after it.
  _bClick = false;
  return clicked;
}

void AdvTouchButton::setClickEnable(bool enable) {
  if (Graphic* area = gameObject().GetComponentInChildren<Graphic>(Inactive::Include)) area->raycastTarget = enable;
}

}  // namespace nk
