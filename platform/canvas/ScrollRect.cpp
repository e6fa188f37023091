/*
 * Moves a content rectangle by its anchored position, driven by drags, the wheel and a step late
 * in each frame. The handlers and that step first refresh the cached bounds of view and content,
 * both in the view's local coordinates, then ask CalculateOffset how far a planned move would
 * leave a gap at an end. Drags place the content directly, while LateUpdate measures their speed,
 * and after release it coasts or springs back. Change events leave from LateUpdate alone, by
 * comparison with the values saved at the last event.
 */
#include "platform/canvas/ScrollRect.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace nk {

namespace {

float& At(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

}  // namespace

// Velocity is read and written back, so the caller must keep it between steps. The polynomial
// approximates e to the power of -x without calling exp. From 0 toward 100 at rest, with
// smoothTime 0.1 and deltaTime 0.05, x is 1 and the factor about 0.368, which gives a position
// near 26.3 and a velocity near 737. deltaTime must be above zero, because the overshoot branch
// divides by it.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
  // The floor keeps omega finite when the smoothing time is zero.
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float originalTo = target;
  target = current - change;
  const float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * exp;
  float output = target + (change + temp) * exp;
  // Never overshoot.
  if ((originalTo - current > 0.0f) == (output > originalTo)) {
    output = originalTo;
    velocity = (output - originalTo) / deltaTime;
  }
  return output;
}

// A clone takes the settings and references but not the listeners, the velocity or a drag in
// progress.
ScrollRect::ScrollRect(const ScrollRect& other)
    : Cloneable<ScrollRect>(other),
      content(other.content),
      viewport(other.viewport),
      horizontal(other.horizontal),
      vertical(other.vertical),
      movementType(other.movementType),
      elasticity(other.elasticity),
      inertia(other.inertia),
      decelerationRate(other.decelerationRate),
      scrollSensitivity(other.scrollSensitivity) {}

RectTransform& ScrollRect::viewRect() const {
  if (RectTransform* v = viewport.get()) return *v;
  return RectTransform::Require(gameObject());
}

HandlerRoles ScrollRect::handledRoles() const {
  return {HandlerRole::InitializePotentialDrag, HandlerRole::BeginDrag, HandlerRole::Drag, HandlerRole::EndDrag,
          HandlerRole::Scroll};
}

void ScrollRect::OnEnable() { CanvasRegistry::Of(engine()).AddLateUpdater(*this, *this); }

// Clearing the drag flag means a drag cut short by disabling does not resume on enabling; OnDrag
// ignores moves until a new begin.
void ScrollRect::OnDisable() {
  CanvasRegistry::Of(engine()).RemoveLateUpdater(*this);
  dragging_ = false;
  scrolling_ = false;
  velocity_ = {};
}

void ScrollRect::RemapReferences(const CloneMap& map) {
  map.Remap(content);
  map.Remap(viewport);
}

// The result grows with the pull but stays below viewSize, and it keeps the sign. A pull of 100 in
// a view of 500 gives 1 - 1/1.11, about 0.099, times 500, so about 49.5 units.
float ScrollRect::RubberDelta(float overStretching, float viewSize) {
  const float sign = overStretching > 0 ? 1.0f : overStretching < 0 ? -1.0f : 0.0f;
  return (1 - (1 / ((std::abs(overStretching) * 0.55f / viewSize) + 1))) * viewSize * sign;
}

bool ScrollRect::UpdateBounds() {
  RectTransform& view = viewRect();
  viewBounds_ = view.rect();
  RectTransform* c = content.get();
  // Without content the bounds are empty, yet this counts as success, so callers test for content
  // themselves.
  if (!c) {
    contentBounds_ = Rect();
    return true;
  }
  // The content's corners in the viewport's local coordinates.
  const UiFrame contentFrame = c->Frame();
  const UiFrame viewFrame = view.Frame();
  const Rect r = contentFrame.rect;
  Vec2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
  Vec2 hi{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
  // All four corners go through screen space, because rotation or scale between the two rectangles
  // can make any corner the outermost. If one cannot be converted, contentBounds_ keeps its
  // earlier value although viewBounds_ is already new.
  for (Vec2 corner : {r.min(), Vec2(r.x, r.y + r.height), r.max(), Vec2(r.x + r.width, r.y)}) {
    Vec2 local;
    if (!viewFrame.ToLocal(contentFrame.ToScreen(corner), local)) return false;
    lo = Vec2(std::min(lo.x, local.x), std::min(lo.y, local.y));
    hi = Vec2(std::max(hi.x, local.x), std::max(hi.y, local.y));
  }
  Vec2 size = hi - lo;
  Vec2 center = (lo + hi) / 2;
  // Content smaller than the view counts as view-sized, placed by its pivot.
  const Vec2 excess = viewBounds_.size() - size;
  // Padding keeps the pivot's side in place. Content from 0 to 300 with pivot 0 in a view from 0
  // to 500 has an excess of 200, so its centre moves from 150 to 250 and its bounds become 0 to
  // 500.
  if (excess.x > 0) {
    center.x -= excess.x * (c->pivot.x - 0.5f);
    size.x = viewBounds_.width;
  }
  if (excess.y > 0) {
    center.y -= excess.y * (c->pivot.y - 0.5f);
    size.y = viewBounds_.height;
  }
  contentBounds_ = Rect(center.x - size.x / 2, center.y - size.y / 2, size.x, size.y);
  return true;
}

// Returns the correction to add to a move of delta so that no gap opens at an end. With a view
// from 0 to 500 and content from 0 to 800, a delta of 30 leaves a gap on the left and gives -30,
// while -350 puts the right edge at 450 and gives 50. Gaps up to 0.001 are ignored, and a locked
// axis gets 0.
Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
  Vec2 offset;
  if (movementType == MovementType::Unrestricted) return offset;
  Vec2 min = contentBounds_.min() + delta;
  Vec2 max = contentBounds_.max() + delta;
  if (horizontal) {
    const float maxOffset = viewBounds_.max().x - max.x;
    const float minOffset = viewBounds_.min().x - min.x;
    if (minOffset < -0.001f) {
      offset.x = minOffset;
    } else if (maxOffset > 0.001f) {
      offset.x = maxOffset;
    }
  }
  if (vertical) {
    const float maxOffset = viewBounds_.max().y - max.y;
    const float minOffset = viewBounds_.min().y - min.y;
    if (maxOffset > 0.001f) {
      offset.y = maxOffset;
    } else if (minOffset < -0.001f) {
      offset.y = minOffset;
    }
  }
  return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vec2 position) {
  RectTransform* c = content.get();
  if (!c) return;
  // A locked axis keeps its present coordinate, whatever the caller computed.
  if (!horizontal) position.x = c->anchoredPosition.x;
  if (!vertical) position.y = c->anchoredPosition.y;
  if (position == c->anchoredPosition) return;
  c->anchoredPosition = position;
  UpdateBounds();
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& e) {
  if (e.button != PointerButton::Left) return;
  // A finger on the view stops it coasting.
  velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  if (e.button != PointerButton::Left || !isActiveAndEnabled() || !content) return;
  UpdateBounds();
  pointerStartLocalCursor_ = {};
  viewRect().ScreenToLocal(e.position, pointerStartLocalCursor_);
  // The grab point and the content's position are saved as a pair; OnDrag measures the whole
  // movement from them, so rounding does not build up from event to event.
  contentStartPosition_ = content->anchoredPosition;
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
  if (!dragging_ || e.button != PointerButton::Left || !isActiveAndEnabled() || !content) return;
  Vec2 localCursor;
  if (!viewRect().ScreenToLocal(e.position, localCursor)) return;
  if (!UpdateBounds()) return;
  Vec2 position = contentStartPosition_ + (localCursor - pointerStartLocalCursor_);
  // CalculateOffset works from the current bounds, so it needs the step from where the content is
  // now, not the distance from the start of the drag.
  const Vec2 offset = CalculateOffset(position - content->anchoredPosition);
  position += offset;
  if (movementType == MovementType::Elastic) {
    // The position already sits at the end; subtracting the signed pull lets it out again in part.
    // An offset of -100 in a 500 wide view leaves the content about 49.5 past its end.
    if (offset.x != 0) position.x -= RubberDelta(offset.x, viewBounds_.width);
    if (offset.y != 0) position.y -= RubberDelta(offset.y, viewBounds_.height);
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
  if (e.button != PointerButton::Left) return;
  dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& e) {
  if (!isActiveAndEnabled() || !content) return;
  if (!UpdateBounds()) return;
  Vec2 delta = e.scrollDelta;
  // Wheel up means content down; a single-axis view takes whichever axis moved more.
  delta.y *= -1;
  if (vertical && !horizontal) {
    if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
    delta.x = 0;
  }
  if (horizontal && !vertical) {
    if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
    delta.y = 0;
  }
  // Tells the next LateUpdate to use a slower spring, so that it fights the wheel less.
  if (e.IsScrolling()) scrolling_ = true;
  Vec2 position = content->anchoredPosition + delta * scrollSensitivity;
  if (movementType == MovementType::Clamped) position += CalculateOffset(position - content->anchoredPosition);
  SetContentAnchoredPosition(position);
  UpdateBounds();
}

// Runs once a frame on unscaled time. Each axis picks its own motion: spring when elastic content
// is past an end, coasting when inertia is on, otherwise a stop.
void ScrollRect::LateUpdate() {
  RectTransform* c = content.get();
  if (!c || !UpdateBounds()) return;
  const float dt = engine().time().unscaledDeltaTime;
  if (dt <= 0) return;
  Vec2 offset = CalculateOffset({});
  if (!dragging_ && (offset != Vec2() || velocity_ != Vec2())) {
    Vec2 position = c->anchoredPosition;
    for (int axis = 0; axis < 2; ++axis) {
      if (movementType == MovementType::Elastic && At(offset, axis) != 0) {
        float speed = At(velocity_, axis);
        const float smoothTime = scrolling_ ? elasticity * 3 : elasticity;
        const float now = At(c->anchoredPosition, axis);
        At(position, axis) = SmoothDamp(now, now + At(offset, axis), speed, smoothTime, dt);
        // Speeds below one unit per second are cut to zero, so that movement comes to rest instead
        // of fading endlessly.
        if (std::abs(speed) < 1) speed = 0;
        At(velocity_, axis) = speed;
      } else if (inertia) {
        // The power makes the slowdown independent of frame rate. At a rate of 0.135, half a
        // second leaves about 0.367 of the velocity, and two such steps leave 0.135.
        At(velocity_, axis) *= std::pow(decelerationRate, dt);
        if (std::abs(At(velocity_, axis)) < 1) At(velocity_, axis) = 0;
        At(position, axis) += At(velocity_, axis) * dt;
      } else {
        At(velocity_, axis) = 0;
      }
    }
    if (movementType == MovementType::Clamped) {
      offset = CalculateOffset(position - c->anchoredPosition);
      position += offset;
    }
    SetContentAnchoredPosition(position);
  }
  // The release velocity comes from how far the content really moved, blended to smooth out jerks:
  // a frame of 0.02 seconds counts for 20 percent. This must come before UpdatePrevData overwrites
  // prevPosition_.
  if (dragging_ && inertia) {
    const Vec2 newVelocity = (c->anchoredPosition - prevPosition_) / dt;
    velocity_ = Vec2::Lerp(velocity_, newVelocity, std::min(1.0f, dt * 10));
  }
  if (viewBounds_ != prevViewBounds_ || contentBounds_ != prevContentBounds_ || c->anchoredPosition != prevPosition_) {
    // Saved before the listeners run, so a listener that moves the content causes another event
    // next frame.
    UpdatePrevData();
    onValueChanged.Invoke(normalizedPosition());
  }
  scrolling_ = false;
}

void ScrollRect::UpdatePrevData() {
  prevPosition_ = content ? content->anchoredPosition : Vec2();
  prevViewBounds_ = viewBounds_;
  prevContentBounds_ = contentBounds_;
}

Vec2 ScrollRect::normalizedPosition() {
  UpdateBounds();
  Vec2 out;
  for (int axis = 0; axis < 2; ++axis) {
    const float contentSize = At(contentBounds_.size(), axis);
    const float viewSize = At(viewBounds_.size(), axis);
    const float contentMin = At(contentBounds_.min(), axis);
    const float viewMin = At(viewBounds_.min(), axis);
    // Content that fits has no range to divide by, so the answer is just one end or the other.
    if (contentSize <= viewSize) {
      At(out, axis) = viewMin > contentMin ? 1.0f : 0.0f;
      continue;
    }
    // With a view from 0 to 500 and content from -150 to 650, this is 150 / 300, or 0.5.
    At(out, axis) = (viewMin - contentMin) / (contentSize - viewSize);
  }
  return out;
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
  SetNormalizedPosition(Axis::Horizontal, position.x);
  SetNormalizedPosition(Axis::Vertical, position.y);
}

// The inverse of normalizedPosition: 0.5 with 300 units hidden wants the content to start 150
// before the view. The value is not clamped, and the axis switches are not consulted. Moves up to
// 0.01 are dropped and leave the velocity alone; larger ones stop that axis. Listeners hear of it
// from the next LateUpdate.
void ScrollRect::SetNormalizedPosition(Axis which, float value) {
  RectTransform* c = content.get();
  if (!c) return;
  UpdateBounds();
  const int axis = which == Axis::Horizontal ? 0 : 1;
  const float hidden = At(contentBounds_.size(), axis) - At(viewBounds_.size(), axis);
  const float contentMinWanted = At(viewBounds_.min(), axis) - value * hidden;
  const float move = contentMinWanted - At(contentBounds_.min(), axis);
  if (std::abs(move) <= 0.01f) return;
  At(c->anchoredPosition, axis) += move;
  At(velocity_, axis) = 0;
  UpdateBounds();
}

std::string ScrollRect::Describe() const {
  const Vec2 pos = content ? content->anchoredPosition : Vec2();
  return fmt::format("content ({:.1f}, {:.1f}) velocity ({:.1f}, {:.1f})", pos.x, pos.y, velocity_.x, velocity_.y);
}

}  // namespace nk
