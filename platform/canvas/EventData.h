// The records the pointer events carry to their handlers: the base record (select, submit,
// cancel), the pointer record (pointer, drag, drop and scroll) and the axis record (move).
// Objects named in a record are weak: they read as null once destroyed.
#pragma once

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace nk {

class Graphic;

enum class PointerButton { Left, Right, Middle };
enum class MoveDirection { Left, Up, Right, Down, None };

// What a raycast found: the topmost graphic under a screen point.
struct RaycastResult {
  Ref<GameObject> gameObject;
  Ref<Graphic> graphic;
  Vec2 screenPosition;
  bool isValid() const { return static_cast<bool>(gameObject); }
};

class BaseEventData {
 public:
  virtual ~BaseEventData() = default;
  bool used() const { return used_; }
  void Use() { used_ = true; }
  void Reset() { used_ = false; }
  Ref<GameObject> selectedObject;

 private:
  bool used_ = false;
};

class PointerEventData : public BaseEventData {
 public:
  // -1 for the mouse; touches count from 0.
  int pointerId = 0;
  PointerButton button = PointerButton::Left;
  Vec2 position;
  // Movement since the last event of this pointer, in screen pixels.
  Vec2 delta;
  Vec2 pressPosition;
  Vec2 scrollDelta;
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  // The object that got the enter event and is under the pointer now.
  Ref<GameObject> pointerEnter;
  // The object that took the press (a down handler, or else the click handler).
  Ref<GameObject> pointerPress;
  Ref<GameObject> rawPointerPress;
  Ref<GameObject> lastPress;
  Ref<GameObject> pointerDrag;
  // The objects under the pointer that got enter, from the hit up.
  std::vector<Ref<GameObject>> hovered;
  bool eligibleForClick = false;
  bool dragging = false;
  bool useDragThreshold = true;
  int clickCount = 0;
  double clickTime = 0;

  bool IsPointerMoving() const { return delta.x != 0 || delta.y != 0; }
  bool IsScrolling() const { return scrollDelta.x != 0 || scrollDelta.y != 0; }
};

class AxisEventData : public BaseEventData {
 public:
  Vec2 moveVector;
  MoveDirection moveDir = MoveDirection::None;
};

}  // namespace nk
