// A slider: a value between a minimum and a maximum (rounded half to even to whole numbers
// when asked), set by code or by pressing and dragging along it; the value-changed
// listeners hear each change. The fill and the handle follow the value.
#pragma once

#include <string>

#include "platform/canvas/ListenerList.h"
#include "platform/canvas/Selectable.h"

namespace nk {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Cloneable<Slider, Selectable> {
 public:
  Slider() = default;
  Slider(const Slider& other);

  float minValue() const { return minValue_; }
  float maxValue() const { return maxValue_; }
  void SetRange(float minValue, float maxValue);
  bool wholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool whole);
  SliderDirection direction = SliderDirection::LeftToRight;

  float value() const { return value_; }
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  float normalizedValue() const;
  void SetNormalizedValue(float value);
  ListenerList<float> onValueChanged;

  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;

  HandlerRoles handledRoles() const override;
  void OnPointerDown(PointerEventData& e) override;
  void OnInitializePotentialDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;

  void RemapReferences(const CloneMap& map) override;
  std::string Describe() const override;

 protected:
  void Start() override { UpdateVisuals(); }

 private:
  float ClampValue(float value) const;
  void Set(float value, bool notify);
  void UpdateDrag(const PointerEventData& e);
  void UpdateVisuals();
  bool MayDrag(const PointerEventData& e) const;

  float minValue_ = 0;
  float maxValue_ = 1;
  bool wholeNumbers_ = false;
  float value_ = 0;
};

}  // namespace nk
