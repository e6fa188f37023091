/*
 * Keeps one event record per pointer and sends UI events from it. Press, Move and Release each
 * refresh the record's position and raycast through Track, then choose the receivers from what it
 * remembers: the object pressed, the drag candidate and the chain hovered. Press fills these in,
 * Move may turn the press into a drag, and Release settles click, drop and end of drag before
 * clearing them. Records outlive the release, since the next press is compared with the last one
 * to count clicks.
 */
#include "platform/input/PointerInputModule.h"

#include <algorithm>

#include "platform/canvas/ExecuteEvents.h"
#include "platform/canvas/Selection.h"
#include "platform/core/Engine.h"

namespace nk {

namespace {

using ExecuteEvents::Execute;
using ExecuteEvents::ExecuteHierarchy;
using ExecuteEvents::GetEventHandler;

// The deepest object that is the same as, or an ancestor of, both.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
  if (!a || !b) return nullptr;
  for (GameObject* x = a; x; x = x->parent())
    for (GameObject* y = b; y; y = y->parent())
      if (x == y) return x;
  return nullptr;
}

bool ShouldStartDrag(Vec2 pressPosition, Vec2 position, float threshold, bool useThreshold) {
  if (!useThreshold) return true;
  // Squares are compared, which saves the root: with a threshold of 10, a move by (6, 8) gives 100
  // >= 100 and starts the drag.
  const Vec2 d = pressPosition - position;
  return d.x * d.x + d.y * d.y >= threshold * threshold;
}

}  // namespace

PointerInputModule::PointerInputModule(Engine& engine) : engine_(engine), raycaster_(engine) {}

PointerEventData& PointerInputModule::DataFor(int pointerId) {
  auto [it, added] = pointers_.try_emplace(pointerId);
  if (added) it->second.pointerId = pointerId;
  return it->second;
}

const PointerEventData* PointerInputModule::Data(int pointerId) const {
  auto it = pointers_.find(pointerId);
  return it == pointers_.end() ? nullptr : &it->second;
}

RaycastResult PointerInputModule::LastPressHit(int pointerId) const {
  const PointerEventData* e = Data(pointerId);
  return e ? e->pointerPressRaycast : RaycastResult{};
}

void PointerInputModule::Track(PointerEventData& e, Vec2 position) {
  e.Reset();
  // Has to come before the position is overwritten, as it is measured from the previous one.
  e.delta = position - e.position;
  e.position = position;
  e.scrollDelta = {};
  e.pointerCurrentRaycast = raycaster_.Raycast(position);
}

void PointerInputModule::HandleExitAndEnter(PointerEventData& e, GameObject* enter) {
  if (!enter || !e.pointerEnter) {
    for (auto& h : e.hovered) Execute(h.get(), HandlerRole::PointerExit, e);
    e.hovered.clear();
    if (!enter) {
      e.pointerEnter = nullptr;
      return;
    }
  }
  if (e.pointerEnter.get() == enter) return;
  // Objects above both keep their hover: going from panel/a to panel/b sends an exit to a and an
  // enter to b, and nothing to panel. Going from a child to its parent sends only the child's
  // exit.
  GameObject* common = CommonRoot(e.pointerEnter.get(), enter);
  for (GameObject* t = e.pointerEnter.get(); t && t != common; t = t->parent()) {
    Execute(t, HandlerRole::PointerExit, e);
    std::erase_if(e.hovered, [t](const Ref<GameObject>& h) { return !h || h.get() == t; });
  }
  e.pointerEnter = enter;
  for (GameObject* t = enter; t && t != common; t = t->parent()) {
    Execute(t, HandlerRole::PointerEnter, e);
    e.hovered.emplace_back(t);
  }
}

void PointerInputModule::DeselectIfSelectionChanged(GameObject* current) {
  Selection& selection = Selection::Of(engine_);
  // Runs before PointerDown goes out, so a selection made by a down handler in this press is not
  // cleared again.
  if (GetEventHandler(current, HandlerRole::Select) != selection.selected()) selection.Select(nullptr);
}

void PointerInputModule::Press(int pointerId, Vec2 position) {
  PointerEventData& e = DataFor(pointerId);
  e.position = position;
  Track(e, position);
  GameObject* current = e.pointerCurrentRaycast.gameObject.get();
  e.eligibleForClick = true;
  e.delta = {};
  e.dragging = false;
  e.useDragThreshold = true;
  e.pressPosition = position;
  e.pointerPressRaycast = e.pointerCurrentRaycast;
  DeselectIfSelectionChanged(current);
  if (e.pointerEnter.get() != current) HandleExitAndEnter(e, current);

  GameObject* pressed = ExecuteHierarchy(current, HandlerRole::PointerDown, e);
  // Lets an object that handles only clicks become the pressed one; otherwise Release could not
  // match it.
  if (!pressed) pressed = GetEventHandler(current, HandlerRole::PointerClick);
  const double now = engine_.time().unscaledTime;
  // Each press is timed against the one before: presses of one object at 1.00, 1.20 and 1.45
  // seconds, each released without a drag, count 1, 2 and 3.
  if (pressed && pressed == e.lastPress.get() && now - e.clickTime < kMultiClickSeconds) {
    ++e.clickCount;
  } else {
    e.clickCount = 1;
  }
  e.clickTime = now;
  e.pointerPress = pressed;
  e.rawPointerPress = current;
  e.pointerDrag = GetEventHandler(current, HandlerRole::Drag);
  if (e.pointerDrag) Execute(e.pointerDrag.get(), HandlerRole::InitializePotentialDrag, e);
}

void PointerInputModule::Move(int pointerId, Vec2 position) {
  PointerEventData& e = DataFor(pointerId);
  Track(e, position);
  HandleExitAndEnter(e, e.pointerCurrentRaycast.gameObject.get());
  if (!e.IsPointerMoving() || !e.pointerDrag) return;
  if (!e.dragging && ShouldStartDrag(e.pressPosition, e.position, dragThreshold, e.useDragThreshold)) {
    Execute(e.pointerDrag.get(), HandlerRole::BeginDrag, e);
    e.dragging = true;
  }
  if (!e.dragging) return;
  // A drag cancels the press of another object.
  if (e.pointerPress != e.pointerDrag) {
    // With pointerPress cleared, Release has no object left for a second PointerUp or a click, and
    // lastPress becomes null, so the next press counts from 1. If the pressed object is itself the
    // drag handler, this is skipped and a release over it can still click.
    Execute(e.pointerPress.get(), HandlerRole::PointerUp, e);
    e.eligibleForClick = false;
    e.pointerPress = nullptr;
    e.rawPointerPress = nullptr;
  }
  Execute(e.pointerDrag.get(), HandlerRole::Drag, e);
}

void PointerInputModule::Release(int pointerId, Vec2 position) {
  PointerEventData& e = DataFor(pointerId);
  Track(e, position);
  GameObject* current = e.pointerCurrentRaycast.gameObject.get();
  Execute(e.pointerPress.get(), HandlerRole::PointerUp, e);
  GameObject* clickHandler = GetEventHandler(current, HandlerRole::PointerClick);
  if (e.pointerPress && e.pointerPress.get() == clickHandler && e.eligibleForClick) {
    Execute(e.pointerPress.get(), HandlerRole::PointerClick, e);
  } else if (e.pointerDrag && e.dragging) {
    ExecuteHierarchy(current, HandlerRole::Drop, e);
  }
  e.eligibleForClick = false;
  e.lastPress = e.pointerPress;
  e.pointerPress = nullptr;
  e.rawPointerPress = nullptr;
  // Drop has gone out before this, while pointerDrag still names what was dragged; it is cleared
  // only after EndDrag.
  if (e.pointerDrag && e.dragging) Execute(e.pointerDrag.get(), HandlerRole::EndDrag, e);
  e.dragging = false;
  e.pointerDrag = nullptr;
  // A finger that leaves the screen leaves every object it was over.
  HandleExitAndEnter(e, nullptr);
}

void PointerInputModule::Scroll(Vec2 position, Vec2 delta) {
  // The wheel has a record of its own, so scrolling during a press leaves that pointer's press and
  // drag alone.
  PointerEventData& e = scroll_;
  e.pointerId = -1;
  Track(e, position);
  e.scrollDelta = delta;
  ExecuteHierarchy(e.pointerCurrentRaycast.gameObject.get(), HandlerRole::Scroll, e);
}

}  // namespace nk
