/*
 * Keeps an on/off state and funnels clicks, submits and both public setters through one private
 * setter, which updates the graphic before it tells the listeners.
 */
#include "platform/canvas/Toggle.h"

namespace nk {

// Listeners are not copied, and the graphic is still the original's until RemapReferences runs.
Toggle::Toggle(const Toggle& other) : Cloneable<Toggle, Selectable>(other), graphic(other.graphic), isOn_(other.isOn_) {}

void Toggle::SetIsOn(bool on) { Set(on, true); }

void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
  // An unchanged state stops here, so a listener that sets the same value again does not loop.
  if (on == isOn_) return;
  isOn_ = on;
  ShowGraphic();
  if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowGraphic() {
  if (Graphic* g = graphic.get()) g->SetEnabled(isOn_);
}

void Toggle::Flip() {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  SetIsOn(!isOn_);
}

HandlerRoles Toggle::handledRoles() const {
  return Selectable::handledRoles() | HandlerRoles{HandlerRole::PointerClick, HandlerRole::Submit};
}

void Toggle::OnPointerClick(PointerEventData& e) {
  if (e.button == PointerButton::Left) Flip();
}

void Toggle::OnSubmit(BaseEventData&) { Flip(); }

void Toggle::RemapReferences(const CloneMap& map) {
  Selectable::RemapReferences(map);
  map.Remap(graphic);
}

std::string Toggle::Describe() const { return isOn_ ? "on" : "off"; }

}  // namespace nk
