// Turns the presses, moves and releases of each pointer into UI events, as the engine's
// event system does: enter and exit along the object chain under the pointer; down to the
// first handler from the hit upward; a click when the release lands on the object that
// took the press and no drag has started; a drag that begins once the pointer has moved
// the drag threshold from where it was pressed, which cancels the press (its up goes out
// at once and no click follows); drop and end drag on release. Every event raycasts
// afresh, so a handler that changed the tree is seen by the next event.
#pragma once

#include <map>

#include "platform/canvas/EventData.h"
#include "platform/input/GraphicRaycaster.h"

namespace nk {

class Engine;

class PointerInputModule {
 public:
  // Pixels the pointer must move from its press before a drag begins.
  static constexpr float kDefaultDragThreshold = 10;
  // Seconds between two presses of the same object that count as a double click.
  static constexpr double kMultiClickSeconds = 0.3;

  explicit PointerInputModule(Engine& engine);

  void Press(int pointerId, Vec2 position);
  void Move(int pointerId, Vec2 position);
  void Release(int pointerId, Vec2 position);
  void Scroll(Vec2 position, Vec2 delta);

  // The record of a pointer, or null before its first press.
  const PointerEventData* Data(int pointerId) const;
  // What the last press of the pointer hit.
  RaycastResult LastPressHit(int pointerId) const;

  float dragThreshold = kDefaultDragThreshold;
  const GraphicRaycaster& raycaster() const { return raycaster_; }

 private:
  PointerEventData& DataFor(int pointerId);
  void Track(PointerEventData& e, Vec2 position);
  void HandleExitAndEnter(PointerEventData& e, GameObject* enter);
  void DeselectIfSelectionChanged(GameObject* current);

  Engine& engine_;
  GraphicRaycaster raycaster_;
  std::map<int, PointerEventData> pointers_;
  PointerEventData scroll_;
};

}  // namespace nk
