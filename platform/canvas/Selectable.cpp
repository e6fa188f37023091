/*
 * Tracks pointer state from the enter, exit, down and up events, and makes the object the engine's
 * selection when it is pressed while operable. Disabling clears the pointer state, so a widget
 * comes back neither hovered nor pressed.
 */
#include "platform/canvas/Selectable.h"

#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/Selection.h"
#include "platform/core/GameObject.h"

namespace nk {

// Pointer state is left out: a copy starts with no pointer on it.
Selectable::Selectable(const Selectable& other)
    : Component(other), targetGraphic(other.targetGraphic), interactable_(other.interactable_) {}

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::InteractableOf(gameObject()); }

HandlerRoles Selectable::handledRoles() const {
  return {HandlerRole::PointerEnter, HandlerRole::PointerExit, HandlerRole::PointerDown, HandlerRole::PointerUp,
          HandlerRole::Select, HandlerRole::Deselect};
}

void Selectable::Awake() {
  if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnPointerEnter(PointerEventData&) { pointerInside_ = true; }

void Selectable::OnPointerExit(PointerEventData&) { pointerInside_ = false; }

void Selectable::OnPointerDown(PointerEventData& e) {
  if (e.button != PointerButton::Left) return;
  if (IsInteractable()) Selection::Of(engine()).Select(&gameObject());
  // Set even when the widget is not interactable; only selecting depends on that.
  pointerDown_ = true;
}

void Selectable::OnPointerUp(PointerEventData& e) {
  if (e.button != PointerButton::Left) return;
  pointerDown_ = false;
}

void Selectable::OnDisable() {
  pointerInside_ = false;
  pointerDown_ = false;
}

}  // namespace nk
