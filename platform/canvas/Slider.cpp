/*
 * Holds a number within a range and shows it by moving the anchors of a fill and a handle. Changes
 * from code and from the pointer meet in Set, which clamps, redraws and optionally notifies, but
 * only if the value really differs. Pointer positions become a share of the track first, then a
 * value.
 */
#include "platform/canvas/Slider.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace nk {

Slider::Slider(const Slider& other)
    : Cloneable<Slider, Selectable>(other),
      direction(other.direction),
      fillRect(other.fillRect),
      handleRect(other.handleRect),
      minValue_(other.minValue_),
      maxValue_(other.maxValue_),
      wholeNumbers_(other.wholeNumbers_),
      value_(other.value_) {}

float Slider::ClampValue(float value) const {
  // The ends may be given in reverse, but std::clamp needs them in order.
  const float lo = std::min(minValue_, maxValue_);
  const float hi = std::max(minValue_, maxValue_);
  value = std::clamp(value, lo, hi);
  // Half to even, as the engine rounds.
  if (wholeNumbers_) value = std::nearbyint(value);
  return value;
}

void Slider::SetRange(float minValue, float maxValue) {
  minValue_ = minValue;
  maxValue_ = maxValue;
  Set(value_, true);
  // Set returns early when the value survives the new range, yet its share changes: 5 is half of
  // 0..10 but a quarter of 0..20. Hence the redraw here.
  UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
  wholeNumbers_ = whole;
  Set(value_, true);
  UpdateVisuals();
}

void Slider::SetValue(float value) { Set(value, true); }

void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

void Slider::Set(float value, bool notify) {
  value = ClampValue(value);
  if (value == value_) return;
  value_ = value;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
  // Guards the division when the range is a single point.
  if (minValue_ == maxValue_) return 0;
  return std::clamp((value_ - minValue_) / (maxValue_ - minValue_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float value) { SetValue(minValue_ + (maxValue_ - minValue_) * value); }

// At a share of 0.25 the fill spans 0 to 0.25, or 0.75 to 1 when reversed. Both handle anchors
// meet at 0.25 or 0.75 on the sliding axis and stay stretched across the other.
void Slider::UpdateVisuals() {
  const bool vertical = direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
  const bool reverse = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
  const float t = normalizedValue();
  if (RectTransform* fill = fillRect.get()) {
    Vec2 lo{0, 0}, hi{1, 1};
    float& start = vertical ? lo.y : lo.x;
    float& end = vertical ? hi.y : hi.x;
    if (reverse) {
      start = 1 - t;
    } else {
      end = t;
    }
    fill->anchorMin = lo;
    fill->anchorMax = hi;
  }
  if (RectTransform* handle = handleRect.get()) {
    Vec2 lo{0, 0}, hi{1, 1};
    const float at = reverse ? 1 - t : t;
    (vertical ? lo.y : lo.x) = at;
    (vertical ? hi.y : hi.x) = at;
    handle->anchorMin = lo;
    handle->anchorMax = hi;
  }
}

bool Slider::MayDrag(const PointerEventData& e) const {
  return isActiveAndEnabled() && IsInteractable() && e.button == PointerButton::Left;
}

void Slider::UpdateDrag(const PointerEventData& e) {
  // The track is the handle's (or the fill's) parent, else the slider itself.
  RectTransform* track = &RectTransform::Require(gameObject());
  if (RectTransform* part = handleRect ? handleRect.get() : fillRect.get()) {
    if (GameObject* parent = part->gameObject().parent()) track = &RectTransform::Require(*parent);
  }
  Vec2 local;
  if (!track->ScreenToLocal(e.position, local)) return;
  const Rect r = track->rect();
  const bool vertical = direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
  const float size = vertical ? r.height : r.width;
  if (size <= 0) return;
  // A pointer 50 units into a 200 wide track gives 0.25, which the next line turns into 0.75 for a
  // reversed direction. Positions beyond the track stick to its ends.
  float t = std::clamp(((vertical ? local.y - r.y : local.x - r.x)) / size, 0.0f, 1.0f);
  if (direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom) t = 1 - t;
  SetNormalizedValue(t);
}

HandlerRoles Slider::handledRoles() const {
  return Selectable::handledRoles() | HandlerRoles{HandlerRole::InitializePotentialDrag, HandlerRole::Drag};
}

void Slider::OnPointerDown(PointerEventData& e) {
  // The check comes before the base call, so a slider that is not operable is neither selected nor
  // marked as pressed.
  if (!MayDrag(e)) return;
  Selectable::OnPointerDown(e);
  UpdateDrag(e);
}

// Without a threshold, small movements count as dragging too, so the handle follows at once.
void Slider::OnInitializePotentialDrag(PointerEventData& e) { e.useDragThreshold = false; }

void Slider::OnDrag(PointerEventData& e) {
  if (MayDrag(e)) UpdateDrag(e);
}

// The copy constructor takes over the original's references; remapping points a clone at its own
// fill and handle.
void Slider::RemapReferences(const CloneMap& map) {
  Selectable::RemapReferences(map);
  map.Remap(fillRect);
  map.Remap(handleRect);
}

std::string Slider::Describe() const { return fmt::format("value {:g} of {:g}..{:g}", value_, minValue_, maxValue_); }

}  // namespace nk
