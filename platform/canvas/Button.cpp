/*
 * Left clicks and submits share one guarded step, so both reach the click listeners only while the
 * button is live and interactable; other pointer buttons are dropped before it.
 */
#include "platform/canvas/Button.h"

namespace nk {

HandlerRoles Button::handledRoles() const {
  return Selectable::handledRoles() | HandlerRoles{HandlerRole::PointerClick, HandlerRole::Submit};
}

void Button::OnPointerClick(PointerEventData& e) {
  if (e.button != PointerButton::Left) return;
  Press();
}

void Button::OnSubmit(BaseEventData&) { Press(); }

void Button::Press() {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  onClick.Invoke();
}

std::string Button::Describe() const { return IsInteractable() ? "interactable" : "not interactable"; }

}  // namespace nk
