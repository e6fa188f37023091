// Listeners for a pointer going down on an object and coming up again, set by the scene (a
// wheel's scroll area tells the wheel a finger is on it). It takes only those two roles, so
// drags and clicks still reach the other handlers of its object and its parents.
#pragma once

#include "platform/canvas/ListenerList.h"
#include "platform/canvas/PointerHandler.h"
#include "platform/core/Component.h"

namespace nk {

class EventTrigger final : public Cloneable<EventTrigger>, public PointerHandler {
 public:
  ListenerList<> onPointerDown;
  ListenerList<> onPointerUp;

  HandlerRoles handledRoles() const override { return {HandlerRole::PointerDown, HandlerRole::PointerUp}; }
  void OnPointerDown(PointerEventData&) override { onPointerDown.Invoke(); }
  void OnPointerUp(PointerEventData&) override { onPointerUp.Invoke(); }
};

}  // namespace nk
