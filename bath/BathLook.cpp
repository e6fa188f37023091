#include "bath/BathLook.h"

#include "platform/canvas/EventTrigger.h"
#include "platform/canvas/RectMask2D.h"
#include "platform/canvas/ScrollRect.h"
#include "platform/core/Scene.h"
#include "ui/kit/HomeKit.h"

namespace nk::bathkit {

using namespace kit;

Links LinksOf(const HomeScreenParts& home) {
  Scene& scene = home.screen.gameObject().scene();
  return {home.model, scene.FindObjectOfType<TalkBoxPort>(Inactive::Include)};
}

Text& AddSubtitle(RectTransform& panel, const std::string& name, std::string text, float y, float x) {
  RectTransform& box = AddFramedPanel(panel, name + "Box", {x, y}, {600, 110});
  return AddText(box, name, std::move(text), {0, 0}, type::kBody, 560, TextAnchor::MiddleCenter, kInk);
}

LimTimeScrollController& AddLimitedWheel(RectTransform& parent, const std::string& name, Vec2 position,
                                         const kit::WheelLook& look, int rows) {
  const float shown = look.pitch * 3;
  RectTransform& frame = AddFramedPanel(parent, name + "Frame", position, {220, shown + 45});
  RectTransform& view = RectTransform::CreateChild(frame.gameObject(), name + "View");
  view.sizeDelta = {190, shown + 5};
  view.gameObject().AddComponent<RectMask2D>();
  Image& hit = view.gameObject().AddComponent<Image>();
  hit.SetColor({1, 1, 1, 0});
  auto& scroll = view.gameObject().AddComponent<ScrollRect>();
  scroll.horizontal = false;
  scroll.movementType = MovementType::Clamped;
  // Rows are stacked from the content's top, the chosen one in the middle of the view.
  RectTransform& content = RectTransform::CreateChild(view.gameObject(), name);
  content.anchorMin = content.anchorMax = {0.5f, 1};
  content.pivot = {0.5f, 1};
  content.sizeDelta = {190, look.pitch};
  scroll.content = &content;
  auto& wheel = content.gameObject().AddComponent<LimTimeScrollController>();
  wheel.templateCount = rows;
  wheel.height = look.pitch;
  RectTransform& item = RectTransform::CreateChild(view.gameObject(), name + "Item");
  item.sizeDelta = {190, look.pitch};
  AddText(item, "Value", "00", {0, 0}, look.fontSize, 190, TextAnchor::MiddleCenter, kInk);
  item.gameObject().SetActive(false);
  wheel.itemTemplate = &item;
  auto& trigger = view.gameObject().AddComponent<EventTrigger>();
  LimTimeScrollController* w = &wheel;
  trigger.onPointerDown.AddListener(WhileAlive(w, [w] { w->TouchDown(); }));
  trigger.onPointerUp.AddListener(WhileAlive(w, [w] { w->TouchUp(); }));
  for (float y : {look.pitch / 2, -look.pitch / 2}) {
    RectTransform& rule = RectTransform::CreateChild(frame.gameObject(), name + (y > 0 ? "RuleTop" : "RuleBottom"));
    rule.anchoredPosition = {0, y};
    rule.sizeDelta = {170, 4};
    Image& line = rule.gameObject().AddComponent<Image>();
    line.SetColor(kSoftInk);
    line.raycastTarget = false;
  }
  // Built at once, at the view's final size, so the scroll view never clamps a content that
  // has no items yet.
  wheel.CreatObject();
  return wheel;
}

}  // namespace nk::bathkit
