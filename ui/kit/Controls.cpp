#include "ui/kit/Controls.h"

#include "ui/kit/HomeKit.h"
#include "ui/touch/SliderTap.h"

namespace nk::kit {

Button& AddMenuButton(RectTransform& parent, std::string name, std::string label, const Picture& icon, Vec2 position,
                      Vec2 size) {
  Button& button = AddButton(parent, name, "", position, size);
  RectTransform& rect = RectTransform::Require(button.gameObject());
  AddPicture(rect, name + "Icon", icon, {-size.x / 2 + 70, 0}, {76, 76}).raycastTarget = false;
  AddText(rect, name + "Label", std::move(label), {46, 0}, 38, size.x - 140, TextAnchor::MiddleCenter, kInk);
  return button;
}

RectTransform& AddCard(RectTransform& parent, std::string name, const Picture& icon, const std::string& title,
                       float top, float height) {
  RectTransform& card = AddFramedPanel(parent, std::move(name), {0, top - height / 2}, {1000, height});
  AddPicture(card, "Icon", icon, {-420, height / 2 - 62}, {64, 64}).raycastTarget = false;
  AddText(card, "Title", title, {-160, height / 2 - 62}, 42, 440, TextAnchor::MiddleLeft, kInk);
  return card;
}

Slider& AddSlider(RectTransform& parent, std::string name, Vec2 position, Vec2 size, const SliderLook& look) {
  RectTransform& rect = RectTransform::CreateChild(parent.gameObject(), std::move(name));
  rect.anchoredPosition = position;
  rect.sizeDelta = size;
  Image& back = rect.gameObject().AddComponent<Image>();
  SetPicture(back, look.track);
  Slider& slider = rect.gameObject().AddComponent<Slider>();
  slider.targetGraphic = &back;
  RectTransform& area = AddStretchedRect(rect, "FillArea");
  RectTransform& fill = AddStretchedRect(area, "Fill");
  AddStill(fill, look.fill);
  slider.fillRect = &fill;
  RectTransform& slide = AddStretchedRect(rect, "HandleArea");
  slide.SetOffsetMin({look.knobSize.x / 2, 0});
  slide.SetOffsetMax({-look.knobSize.x / 2, 0});
  RectTransform& handle = RectTransform::CreateChild(slide.gameObject(), "Handle");
  // The handle spans the slider's height; the knob's own height is the difference.
  handle.sizeDelta = {look.knobSize.x, look.knobSize.y - size.y};
  AddStill(handle, look.knob);
  slider.handleRect = &handle;
  return slider;
}

Slider& AddSwitch(RectTransform& parent, std::string name, Vec2 position, Vec2 size) {
  static constexpr Picture kTrack{"Sprite/Settings/switch_track", {}};
  static constexpr Picture kFill{"Sprite/Settings/switch_fill", {}};
  static constexpr Picture kKnob{"Sprite/Settings/switch_knob", {}};
  Slider& slider = AddSlider(parent, std::move(name), position, size, {kTrack, kFill, kKnob, {72, 72}});
  slider.SetRange(0, 1);
  slider.SetWholeNumbers(true);
  slider.SetInteractable(false);
  Button& tap = slider.gameObject().AddComponent<Button>();
  tap.targetGraphic = slider.gameObject().GetComponent<Image>();
  slider.gameObject().AddComponent<SliderTap>().slider = &slider;
  return slider;
}

Slider& AddGauge(RectTransform& parent, std::string name, Vec2 position, Vec2 size, Color colour, float inset) {
  Image& track = AddPicture(parent, std::move(name), kGaugeBackPicture, position, size);
  track.raycastTarget = false;
  RectTransform& area = AddStretchedRect(track.rectTransform(), "FillArea");
  area.SetOffsetMin({inset, inset});
  area.SetOffsetMax({-inset, -inset});
  RectTransform& fill = AddStretchedRect(area, "Fill");
  AddStill(fill, kGaugeFillPicture).SetColor(colour);
  Slider& slider = track.gameObject().AddComponent<Slider>();
  slider.fillRect = &fill;
  slider.SetInteractable(false);
  slider.SetValue(0);
  return slider;
}

MessageBox AddMessageBox(RectTransform& parent, std::string name, Vec2 position, Vec2 size, std::string text,
                         int fontSize) {
  RectTransform& frame = RectTransform::CreateChild(parent.gameObject(), std::move(name));
  frame.anchoredPosition = position;
  frame.sizeDelta = size;
  Image& paper = frame.gameObject().AddComponent<Image>();
  paper.SetColor(kDialogColour);
  paper.raycastTarget = false;
  SetPicture(paper, kPanelPicture);
  Text& label = AddLabel(frame, "Text", std::move(text), {0, 0}, fontSize, size.x - 2 * kTextMargin);
  label.rectTransform().sizeDelta.y = size.y - 2 * kTextMargin;
  label.SetColor(kTextColour);
  label.raycastTarget = false;
  return {frame, label};
}

}  // namespace nk::kit
