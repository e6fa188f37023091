// Listeners for a pointer entering and leaving an object, and going down on it and coming
// up again, set by the scene (a wheel's scroll area tells the wheel a finger is on it; a
// drawer's handle, that a finger rests on it). It takes only those roles, so drags and
// clicks still reach the other handlers of its object and its parents.
#pragma once

#include "platform/canvas/ListenerList.h"
#include "platform/canvas/PointerHandler.h"
#include "platform/core/Component.h"

namespace nk {

class EventTrigger final : public Cloneable<EventTrigger>, public PointerHandler {
 public:
  ListenerList<> onPointerEnter;
  ListenerList<> onPointerExit;
  ListenerList<> onPointerDown;
  ListenerList<> onPointerUp;

  HandlerRoles handledRoles() const override {
    return {HandlerRole::PointerEnter, HandlerRole::PointerExit, HandlerRole::PointerDown, HandlerRole::PointerUp};
  }
  void OnPointerEnter(PointerEventData&) override { onPointerEnter.Invoke(); }
  void OnPointerExit(PointerEventData&) override { onPointerExit.Invoke(); }
  void OnPointerDown(PointerEventData&) override { onPointerDown.Invoke(); }
  void OnPointerUp(PointerEventData&) override { onPointerUp.Invoke(); }
};

}  // namespace nk
