// A number wheel as the scenes build it, for the wheels' tests: a 300 x 750 scroll area in
// the middle of the screen whose pointer down and up reach the wheel, the wheel as its
// content, and a hidden item template beside it. The test sets the wheel up, then steps.
#pragma once

#include <string>

#include "platform/canvas/EventTrigger.h"
#include "platform/canvas/Text.h"
#include "platform/input/InputSystem.h"
#include "tests/support/CanvasFixture.h"
#include "tests/support/Stepping.h"

namespace nk::testing {

template <class Wheel>
struct WheelArea {
  Engine engine;
  InputSystem& input = InputSystem::Of(engine);
  RectTransform& canvas = test::MakeCanvas(engine);
  Image& area = test::MakeImage(canvas.gameObject(), "WheelArea", {}, {300, 750});
  ScrollRect& scroll = area.gameObject().AddComponent<ScrollRect>();
  RectTransform& content = test::MakeRect(area.gameObject(), "Wheel", {}, {300, 250});
  Wheel& wheel = content.gameObject().template AddComponent<Wheel>();

  explicit WheelArea(MovementType movement) {
    scroll.horizontal = false;
    scroll.movementType = movement;
    scroll.content = &content;
    auto& trigger = area.gameObject().AddComponent<EventTrigger>();
    trigger.onPointerDown.AddListener([this] { wheel.TouchDown(); });
    trigger.onPointerUp.AddListener([this] { wheel.TouchUp(); });
    RectTransform& item = test::MakeRect(area.gameObject(), "Item", {}, {300, 250});
    item.gameObject().AddComponent<Text>().SetText("--");
    item.gameObject().SetActive(false);
    wheel.itemTemplate = &item;
  }
  void Frame(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine.Step(kFrame);
  }
  float y() const { return content.anchoredPosition.y; }
  void SetY(float value) { content.anchoredPosition.y = value; }
  // Steps until the content has stood still, the scroll view stopped, for a few frames (a
  // watchdog bounds it).
  bool Settle() {
    int still = 0;
    float last = y();
    return StepUntil(engine, [&] {
      still = y() == last && scroll.velocity() == Vec2() ? still + 1 : 0;
      last = y();
      return still >= 12;
    });
  }
  static std::string Label(const RectTransform& item) { return item.gameObject().GetComponent<Text>()->text(); }
};

}  // namespace nk::testing
