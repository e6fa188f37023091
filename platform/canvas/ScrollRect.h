// A scroll view: its content moves inside the viewport (its own rectangle when none is
// set) under drags and the scroll wheel, and coasts on with its velocity (units per second,
// readable and writable) when inertia is on, slowing by the deceleration rate (the share of
// velocity left after one second). Elastic movement lets the content be pulled past its
// ends with resistance and springs it back; clamped movement stops it at the ends. The
// value-changed listeners get the normalised position whenever the content or the bounds
// moved in a frame. It steps after the frame's updates, so components reading or writing
// its velocity in their update see the previous frame's movement. The drag hooks are
// virtual: a subclass may take them over and call these to keep scrolling.
#pragma once

#include <string>

#include "platform/canvas/CanvasRegistry.h"
#include "platform/canvas/ListenerList.h"
#include "platform/canvas/PointerHandler.h"
#include "platform/canvas/RectTransform.h"

namespace nk {

enum class MovementType { Unrestricted, Elastic, Clamped };

class ScrollRect : public Cloneable<ScrollRect>, public PointerHandler, public LateUpdater {
 public:
  ScrollRect() = default;
  ScrollRect(const ScrollRect& other);

  Ref<RectTransform> content;
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  // Seconds the spring takes to bring elastic content back.
  float elasticity = 0.1f;
  bool inertia = true;
  float decelerationRate = 0.135f;
  float scrollSensitivity = 1;
  ListenerList<Vec2> onValueChanged;

  Vec2 velocity() const { return velocity_; }
  void SetVelocity(Vec2 velocity) { velocity_ = velocity; }
  void StopMovement() { velocity_ = {}; }
  bool dragging() const { return dragging_; }

  // 0 at the left (bottom) end, 1 at the right (top) end of the content.
  Vec2 normalizedPosition();
  void SetNormalizedPosition(Vec2 position);
  float horizontalNormalizedPosition() { return normalizedPosition().x; }
  float verticalNormalizedPosition() { return normalizedPosition().y; }
  void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(Axis::Horizontal, value); }
  void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(Axis::Vertical, value); }

  RectTransform& viewRect() const;

  HandlerRoles handledRoles() const override;
  void OnInitializePotentialDrag(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;
  void OnScroll(PointerEventData& e) override;

  void LateUpdate() override;
  void RemapReferences(const CloneMap& map) override;
  std::string Describe() const override;

  // The pull of elastic content dragged overStretching units past an end of a view of
  // viewSize units.
  static float RubberDelta(float overStretching, float viewSize);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetNormalizedPosition(Axis axis, float value);
  // False while the view has no area on the screen (a parent scaled to 0, as a dialog
  // opening from nothing): there are no bounds then, and nothing is moved.
  bool UpdateBounds();
  Vec2 CalculateOffset(Vec2 delta) const;
  void SetContentAnchoredPosition(Vec2 position);
  void UpdatePrevData();

  Vec2 velocity_;
  bool dragging_ = false;
  bool scrolling_ = false;
  Vec2 pointerStartLocalCursor_;
  Vec2 contentStartPosition_;
  Rect viewBounds_;
  Rect contentBounds_;
  Vec2 prevPosition_;
  Rect prevViewBounds_;
  Rect prevContentBounds_;
};

// The engine's critically damped spring step toward target, in single precision.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

}  // namespace nk
