// Delivery of one event role to the handlers of an object, or of the first object up the
// parent chain that has one. Only handlers on live (active and enabled) components run.
#pragma once

#include "platform/canvas/PointerHandler.h"

namespace nk {

class GameObject;

namespace ExecuteEvents {

// True when the object has a live component taking the role.
bool CanHandle(const GameObject& object, HandlerRole role);
// The object itself or its nearest ancestor that can handle the role; null if none.
GameObject* GetEventHandler(GameObject* object, HandlerRole role);
// Runs the role on every live handler of the object; true when at least one ran.
bool Execute(GameObject* object, HandlerRole role, BaseEventData& data);
// Runs the role on the first object from this one upward that handles it; returns it.
GameObject* ExecuteHierarchy(GameObject* object, HandlerRole role, BaseEventData& data);

}  // namespace ExecuteEvents

}  // namespace nk
