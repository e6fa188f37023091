/*
 * Turns a role value into a virtual call on the components that take it. LiveHandler picks out the
 * components that qualify, Call maps the role to its method and narrows the event record, and the
 * public functions combine these with a walk over components or parents. CanHandle and
 * GetEventHandler only ask and run no handler; Execute and ExecuteHierarchy run them. Nothing is
 * remembered between calls.
 */
#include "platform/canvas/ExecuteEvents.h"

#include "platform/core/Assert.h"
#include "platform/core/GameObject.h"

namespace nk::ExecuteEvents {

namespace {

// Null for a component that is inactive, destroyed, not a PointerHandler, or without the role in
// handledRoles(). The const_cast lets the read-only CanHandle and the calling Execute share this
// one test.
PointerHandler* LiveHandler(const Component& component, HandlerRole role) {
  if (!component.isActiveAndEnabled() || component.destroyed()) return nullptr;
  auto* handler = dynamic_cast<PointerHandler*>(const_cast<Component*>(&component));
  return handler && handler->handledRoles().Has(role) ? handler : nullptr;
}

PointerEventData& AsPointer(BaseEventData& data) {
  auto* pointer = dynamic_cast<PointerEventData*>(&data);
  NK_ASSERT(pointer, "a pointer role needs a pointer event record");
  return *pointer;
}

// Role and record must match: pointer, drag and scroll roles need a PointerEventData, Move an
// AxisEventData, and the others take the base record as it is.
void Call(PointerHandler& h, HandlerRole role, BaseEventData& data) {
  switch (role) {
    case HandlerRole::PointerEnter: return h.OnPointerEnter(AsPointer(data));
    case HandlerRole::PointerExit: return h.OnPointerExit(AsPointer(data));
    case HandlerRole::PointerDown: return h.OnPointerDown(AsPointer(data));
    case HandlerRole::PointerUp: return h.OnPointerUp(AsPointer(data));
    case HandlerRole::PointerClick: return h.OnPointerClick(AsPointer(data));
    case HandlerRole::InitializePotentialDrag: return h.OnInitializePotentialDrag(AsPointer(data));
    case HandlerRole::BeginDrag: return h.OnBeginDrag(AsPointer(data));
    case HandlerRole::Drag: return h.OnDrag(AsPointer(data));
    case HandlerRole::EndDrag: return h.OnEndDrag(AsPointer(data));
    case HandlerRole::Drop: return h.OnDrop(AsPointer(data));
    case HandlerRole::Scroll: return h.OnScroll(AsPointer(data));
    case HandlerRole::UpdateSelected: return h.OnUpdateSelected(data);
    case HandlerRole::Select: return h.OnSelect(data);
    case HandlerRole::Deselect: return h.OnDeselect(data);
    case HandlerRole::Move: {
      auto* axis = dynamic_cast<AxisEventData*>(&data);
      NK_ASSERT(axis, "the move role needs an axis event record");
      return h.OnMove(*axis);
    }
    case HandlerRole::Submit: return h.OnSubmit(data);
    case HandlerRole::Cancel: return h.OnCancel(data);
  }
}

}  // namespace

bool CanHandle(const GameObject& object, HandlerRole role) {
  for (const auto& c : object.components())
    if (LiveHandler(*c, role)) return true;
  return false;
}

GameObject* GetEventHandler(GameObject* object, HandlerRole role) {
  for (GameObject* o = object; o; o = o->parent())
    if (CanHandle(*o, role)) return o;
  return nullptr;
}

bool Execute(GameObject* object, HandlerRole role, BaseEventData& data) {
  if (!object) return false;
  bool ran = false;
  // Handlers may add components: walk by index and re-read the size.
  for (std::size_t i = 0; i < object->components().size(); ++i) {
    Component& c = *object->components()[i];
    // Tested right before each call, so a component that an earlier handler disabled or destroyed
    // is skipped.
    if (PointerHandler* h = LiveHandler(c, role)) {
      Call(*h, role, data);
      ran = true;
    }
  }
  return ran;
}

GameObject* ExecuteHierarchy(GameObject* object, HandlerRole role, BaseEventData& data) {
  // The parent is read only when nothing ran on o, so a handler that reparents its object cannot
  // divert the walk.
  for (GameObject* o = object; o; o = o->parent())
    if (Execute(o, role, data)) return o;
  return nullptr;
}

}  // namespace nk::ExecuteEvents
