/*
 * Drives a slider, a toggle and a dropdown through simulated input and direct setters, and
 * compares their values with what their listeners heard. Input takes effect when the engine steps,
 * so each press, move or tap is followed by a step before anything is checked.
 */
#include <gtest/gtest.h>

#include "platform/canvas/Dropdown.h"
#include "platform/canvas/Slider.h"
#include "platform/canvas/Toggle.h"
#include "platform/input/InputSystem.h"
#include "tests/support/CanvasFixture.h"

namespace nk {
namespace {

struct Ui {
  // Declared first because the input system and the canvas are made from it, and so destroyed
  // last.
  Engine engine;
  InputSystem& input = InputSystem::Of(engine);
  RectTransform& canvas = test::MakeCanvas(engine);
  void Tap(const char* name) {
    input.Tap(name);
    engine.StepSeconds(2.0 / 60);
  }
};

TEST(Slider, WholeNumbersRoundHalfToEven) {
  Ui ui;
  Slider& slider = test::MakeImage(ui.canvas.gameObject(), "Slider", {}, {1000, 40}).gameObject().AddComponent<Slider>();
  slider.SetRange(0, 10);
  slider.SetWholeNumbers(true);
  struct Case {
    float in, out;
  };
  // Halves go to the even neighbour: 2.5 gives 2, where rounding up would give 3, and 3.5 gives 4.
  // Values outside the range, -3 and 12, end at its limits.
  for (Case c : {Case{2.5f, 2}, Case{3.5f, 4}, Case{2.4f, 2}, Case{-3, 0}, Case{12, 10}}) {
    slider.SetValue(c.in);
    EXPECT_EQ(slider.value(), c.out) << c.in;
  }
}

TEST(Slider, PressAndDragSetTheValueAlongTheTrack) {
  Ui ui;
  GameObject& o = test::MakeImage(ui.canvas.gameObject(), "Volume", {}, {1000, 40}).gameObject();
  Slider& slider = o.AddComponent<Slider>();
  RectTransform& fillArea = test::MakeRect(o, "FillArea", {}, {1000, 40});
  slider.fillRect = &RectTransform::CreateChild(fillArea.gameObject(), "Fill");
  std::vector<float> heard;
  slider.onValueChanged.AddListener([&](float v) { heard.push_back(v); });
  // The track runs from x = 40 to 1040, so a press at 290 is (290 - 40) / 1000 = 0.25.
  ui.input.Press(0, {540 - 250, 960});  // a quarter along
  ui.engine.Step(1.0 / 60);
  EXPECT_FLOAT_EQ(slider.value(), 0.25f);
  EXPECT_FLOAT_EQ(slider.fillRect->anchorMax.x, 0.25f);
  ui.input.Move(0, {540 + 4, 960});  // drags at once, below the threshold
  ui.engine.Step(1.0 / 60);
  EXPECT_FLOAT_EQ(slider.value(), 0.504f);
  // The move and the release fall in the same frame, and the move must still count. Its point far
  // past the track is clamped to 1.
  ui.input.Move(0, {5000, 960});
  ui.input.Release(0);
  ui.engine.Step(1.0 / 60);
  EXPECT_FLOAT_EQ(slider.value(), 1);
  // One call each for 0.25, 0.504 and 1; the release adds none.
  EXPECT_EQ(heard.size(), 3u);
}

TEST(Toggle, ClickFlipsAndShowsTheCheckMark) {
  Ui ui;
  GameObject& o = test::MakeImage(ui.canvas.gameObject(), "Check", {}, {80, 80}).gameObject();
  Toggle& toggle = o.AddComponent<Toggle>();
  toggle.graphic = &test::MakeImage(o, "Mark", {}, {60, 60});
  // The graphic is assigned as a plain field, so the toggle gets a frame to hide the mark for its
  // off state.
  ui.engine.Step(1.0 / 60);
  EXPECT_FALSE(toggle.graphic->enabled());
  std::vector<bool> heard;
  toggle.onValueChanged.AddListener([&](bool on) { heard.push_back(on); });
  ui.Tap("Check");
  EXPECT_TRUE(toggle.isOn());
  EXPECT_TRUE(toggle.graphic->enabled());
  // The mark is part of the toggle: tapping it flips it back.
  ui.Tap("Mark");
  EXPECT_FALSE(toggle.isOn());
  toggle.SetIsOnWithoutNotify(true);
  // The silent setter turned the toggle on without a third entry.
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
  toggle.SetInteractable(false);
  ui.Tap("Check");
  // The toggle was on before the tap, so a click that got through would have turned it off.
  EXPECT_TRUE(toggle.isOn());
}

TEST(Dropdown, ValueIsClampedAndShownInTheCaption) {
  Ui ui;
  GameObject& o = test::MakeImage(ui.canvas.gameObject(), "Filter", {}, {400, 80}).gameObject();
  Dropdown& dropdown = o.AddComponent<Dropdown>();
  // Set before the options are added, so that the first one shows in the caption at once.
  dropdown.captionText = &test::MakeRect(o, "Label", {}, {400, 80}).gameObject().AddComponent<Text>();
  std::vector<int> heard;
  dropdown.onValueChanged.AddListener([&](int v) { heard.push_back(v); });
  dropdown.AddOptions(std::vector<std::string>{"all", "first", "second"});
  EXPECT_EQ(dropdown.captionText->text(), "all");
  dropdown.SetValue(2);
  EXPECT_EQ(dropdown.captionText->text(), "second");
  // 9 is clamped to 2, which is already the value, so the listener hears nothing. -4 then becomes
  // 0 and is heard.
  dropdown.SetValue(9);
  EXPECT_EQ(dropdown.value(), 2);
  dropdown.SetValue(-4);
  EXPECT_EQ(dropdown.value(), 0);
  EXPECT_EQ(heard, (std::vector<int>{2, 0}));
  ui.Tap("Filter");
  EXPECT_TRUE(dropdown.expanded());
  dropdown.ClearOptions();
  EXPECT_EQ(dropdown.captionText->text(), "");
}

}  // namespace
}  // namespace nk
