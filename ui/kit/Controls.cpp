#include "ui/kit/Controls.h"

#include "platform/canvas/EventTrigger.h"
#include "platform/canvas/RectMask2D.h"
#include "platform/canvas/ScrollRect.h"
#include "ui/kit/HomeKit.h"
#include "ui/touch/SliderTap.h"

namespace nk::kit {

Button& AddMenuButton(RectTransform& parent, std::string name, std::string label, const Picture& icon, Vec2 position,
                      Vec2 size) {
  Button& button = AddButton(parent, name, "", position, size);
  RectTransform& rect = RectTransform::Require(button.gameObject());
  AddPicture(rect, name + "Icon", icon, {-size.x / 2 + 70, 0}, {76, 76}).raycastTarget = false;
  AddText(rect, name + "Label", std::move(label), {46, 0}, type::kNote, size.x - 140, TextAnchor::MiddleCenter, kInk);
  return button;
}

RectTransform& AddCard(RectTransform& parent, std::string name, const Picture& icon, const std::string& title,
                       float top, float height) {
  RectTransform& card = AddFramedPanel(parent, std::move(name), {0, top - height / 2}, {1000, height});
  AddPicture(card, "Icon", icon, {-420, height / 2 - 62}, {64, 64}).raycastTarget = false;
  AddText(card, "Title", title, {-160, height / 2 - 62}, type::kBody, 440, TextAnchor::MiddleLeft, kInk);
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

Slider& AddVolumeSlider(RectTransform& parent, std::string name, Vec2 position, Vec2 size) {
  static constexpr Picture kTrack{"Sprite/Settings/slider_track", {20, 0, 20, 0}};
  static constexpr Picture kFill{"Sprite/Settings/slider_fill", {20, 0, 20, 0}};
  static constexpr Picture kKnob{"Sprite/Settings/slider_knob", {}};
  return AddSlider(parent, std::move(name), position, size, {kTrack, kFill, kKnob, {76, 76}});
}

namespace {

// The framed column of three items both wheels stand in: the masked view that takes the
// drags, and its scroll rect.
struct WheelColumn {
  RectTransform& frame;
  RectTransform& view;
  ScrollRect& scroll;
};

WheelColumn AddWheelColumn(RectTransform& parent, const std::string& name, Vec2 position, const WheelLook& look,
                           MovementType movement) {
  // The panel picture's warm border and the thin ring inside it lie within this of its
  // edges. The view, and so its mask, stays inside the ring: a digit half out of the view
  // while the wheel turns ends at the ring instead of running over it. (At rest the three
  // items' digits stand clear of the view's edges.)
  constexpr float kFrameRing = 31;
  const float shown = look.pitch * 3;
  const Vec2 frameSize{220, shown + 45};
  RectTransform& frame = AddFramedPanel(parent, name + "Frame", position, frameSize);
  RectTransform& view = RectTransform::CreateChild(frame.gameObject(), name + "View");
  view.sizeDelta = frameSize - Vec2(2 * kFrameRing, 2 * kFrameRing);
  view.gameObject().AddComponent<RectMask2D>();
  Image& hit = view.gameObject().AddComponent<Image>();
  hit.SetColor({1, 1, 1, 0});
  auto& scroll = view.gameObject().AddComponent<ScrollRect>();
  scroll.horizontal = false;
  scroll.movementType = movement;
  return {frame, view, scroll};
}

// A wheel's inactive item template, its drag hooks on the view, and the two rules around the
// chosen item.
template <class Wheel>
void AddWheelItemsAndRules(const WheelColumn& column, const std::string& name, const WheelLook& look, Wheel& wheel) {
  RectTransform& item = RectTransform::CreateChild(column.view.gameObject(), name + "Item");
  item.sizeDelta = {190, look.pitch};
  AddText(item, "Value", "00", {0, 0}, look.fontSize, 190, TextAnchor::MiddleCenter, kInk);
  item.gameObject().SetActive(false);
  wheel.itemTemplate = &item;
  auto& trigger = column.view.gameObject().AddComponent<EventTrigger>();
  Wheel* w = &wheel;
  trigger.onPointerDown.AddListener(WhileAlive(w, [w] { w->TouchDown(); }));
  trigger.onPointerUp.AddListener(WhileAlive(w, [w] { w->TouchUp(); }));
  for (float y : {look.pitch / 2, -look.pitch / 2}) {
    RectTransform& rule =
        RectTransform::CreateChild(column.frame.gameObject(), name + (y > 0 ? "RuleTop" : "RuleBottom"));
    rule.anchoredPosition = {0, y};
    rule.sizeDelta = {column.view.sizeDelta.x, 4};
    Image& line = rule.gameObject().AddComponent<Image>();
    line.SetColor(kSoftInk);
    line.raycastTarget = false;
  }
}

}  // namespace

InfTimeScrollController& AddWheel(RectTransform& parent, const std::string& name, Vec2 position, const char* unit,
                                  const WheelLook& look) {
  const WheelColumn column = AddWheelColumn(parent, name, position, look, MovementType::Unrestricted);
  // The selected item stands half an item below the content's origin: the content is raised
  // by that much, so the selected item sits in the middle, between the rules.
  RectTransform& track = RectTransform::CreateChild(column.view.gameObject(), name + "Track");
  track.anchoredPosition = {0, look.pitch / 2};
  track.sizeDelta = {190, look.pitch};
  RectTransform& content = RectTransform::CreateChild(track.gameObject(), name);
  content.sizeDelta = {190, look.pitch};
  column.scroll.content = &content;
  auto& wheel = content.gameObject().AddComponent<InfTimeScrollController>();
  wheel.height = look.pitch;
  AddWheelItemsAndRules(column, name, look, wheel);
  AddText(parent, name + "Unit", unit, {position.x + 150, position.y - 20}, type::kTitle, 80, TextAnchor::MiddleLeft,
          kInk);
  return wheel;
}

LimTimeScrollController& AddLimitedWheel(RectTransform& parent, const std::string& name, Vec2 position,
                                         const WheelLook& look, int rows) {
  const WheelColumn column = AddWheelColumn(parent, name, position, look, MovementType::Clamped);
  // Rows are stacked from the content's top, the chosen one in the middle of the view.
  RectTransform& content = RectTransform::CreateChild(column.view.gameObject(), name);
  content.anchorMin = content.anchorMax = {0.5f, 1};
  content.pivot = {0.5f, 1};
  content.sizeDelta = {190, look.pitch};
  column.scroll.content = &content;
  auto& wheel = content.gameObject().AddComponent<LimTimeScrollController>();
  wheel.templateCount = rows;
  wheel.height = look.pitch;
  AddWheelItemsAndRules(column, name, look, wheel);
  // Built at once, at the view's final size, so the scroll view never clamps a content that
  // has no items yet.
  wheel.CreatObject();
  return wheel;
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
