/*
 * Checks the endless number wheel by its content offset, where one item is 250 units and offset 0
 * reads value 0. Tests move the offset through SetTime, finger drags, scroll velocity or a direct
 * write, then step frames so that the items recycle and the wheel settles. The value (itemCnt),
 * the label at the selection line and the spacing of the items must agree once the wheel is at
 * rest. The mode and template have to be in place before the first frame, because the items are
 * built from them then.
 */
#include "ui/picker/InfTimeScrollController.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/core/Log.h"
#include "platform/text/Rounding.h"
#include "tests/ui/picker/WheelArea.h"

namespace nk {
namespace {

using testing::kFrame;

// The selection line is half an item below the content's pivot.
struct WheelFixture : testing::WheelArea<InfTimeScrollController> {
  // The mode goes in before the first frame, which builds the items: 60 for sixty, 62 for
  // thirtyone.
  explicit WheelFixture(TimeMinutes mode) : WheelArea(MovementType::Unrestricted) {
    wheel.timeMinutes = mode;
    Frame();
  }
  // The label of the item standing at the selection line, or "" when none does.
  std::string SelectedLabel() const {
    // An item's position plus the content offset gives its height against the pivot. At offset 250
    // the item at -375 is selected, since -375 + 250 + 125 = 0.
    for (const Ref<RectTransform>& item : wheel.itemList)
      if (std::abs(item->localPosition().y + y() + wheel.height / 2) < 0.5f)
        return Label(*item);
    return "";
  }
  // The items keep one pitch apart, top to bottom in list order.
  void ExpectContiguous() const {
    // Relies on recycling to reorder itemList along with the positions; an item moved without its
    // list entry would break the pitch here.
    float previous = 0;
    bool first = true;
    for (const Ref<RectTransform>& item : wheel.itemList) {
      const float at = item->localPosition().y;
      if (!first) EXPECT_FLOAT_EQ(previous - at, wheel.height);
      previous = at;
      first = false;
    }
  }
};

// One row of the table: time is the number of items scrolled, value the expected itemCnt, and
// label the text expected at the selection line, which need not equal the value.
struct ModeCase {
  TimeMinutes mode;
  int items;
  int time;
  int value;
  const char* label;
};

TEST(InfTimeScrollController, EachModeReadsAndShowsTheValueAtAnOffset) {
  const ModeCase cases[] = {
      {TimeMinutes::sixty, 60, 0, 0, "00"},
      {TimeMinutes::sixty, 60, 7, 7, "07"},
      {TimeMinutes::sixty, 60, -1, 59, "59"},  // floor modulo, not -1
      {TimeMinutes::sixty, 60, 60, 0, "00"},   // a full turn reads 0, never 60
      {TimeMinutes::sixty, 60, -60, 0, "00"},
      {TimeMinutes::sixty, 60, -61, 59, "59"},
      {TimeMinutes::thirtyone, 62, 30, 30, "30"},
      {TimeMinutes::thirtyone, 62, 31, 0, "00"},
      {TimeMinutes::thirtyone, 62, -1, 30, "30"},
      {TimeMinutes::twelve_multi_five, 60, 7, 35, "35"},
      {TimeMinutes::twelve_multi_five, 60, 13, 5, "05"},
      {TimeMinutes::twelve_multi_five, 60, -1, 55, "55"},
      {TimeMinutes::twentyfour, 120, 23, 23, "23"},
      {TimeMinutes::twentyfour, 120, 24, 0, "00"},
      {TimeMinutes::twentyfour, 120, -5, 19, "19"},
      {TimeMinutes::six_multi_five, 60, 0, 0, "05"},  // the label is the value + 5
      {TimeMinutes::six_multi_five, 60, 3, 15, "20"},
      {TimeMinutes::six_multi_five, 60, -1, 25, "30"},
  };
  for (const ModeCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "mode " << static_cast<int>(c.mode) << " time " << c.time);
    // A fresh wheel for each row, so no recycled items carry over from the row before.
    WheelFixture f(c.mode);
    EXPECT_EQ(f.wheel.templateCount, c.items);
    EXPECT_EQ(f.wheel.itemList.size(), static_cast<std::size_t>(c.items));
    f.wheel.SetTime(c.time);
    // The offset follows the time asked for, not the wrapped value: -61 stands at -15250 although
    // it reads 59.
    EXPECT_FLOAT_EQ(f.y(), 250.0f * static_cast<float>(c.time));
    EXPECT_EQ(f.wheel.itemCnt, c.value) << "read at once";
    // The items catch up by one per frame; the wheel stands on an item, so it stays.
    f.Frame(std::abs(c.time) + 20);
    EXPECT_FLOAT_EQ(f.y(), 250.0f * static_cast<float>(c.time));
    EXPECT_EQ(f.wheel.GetTime(), c.value);
    EXPECT_EQ(f.SelectedLabel(), c.label);
    f.ExpectContiguous();
  }
}

TEST(InfTimeScrollController, ItemsStartCentredOnTheSelectionLineWithTwoDigitLabels) {
  WheelFixture f(TimeMinutes::sixty);
  // Item 0 on top at 250 * 60 / 2 - 125, item 30 at the selection line showing 00.
  const Ref<RectTransform>& top = f.wheel.itemList.front();
  EXPECT_FLOAT_EQ(top->localPosition().y, 7375);
  // The top item is 30 places above the one showing 00, and -30 modulo 60 is 30.
  EXPECT_EQ(top->gameObject().GetComponent<Text>()->text(), "30");
  EXPECT_EQ(top->gameObject().GetSiblingIndex(), 0);
  // The template is inactive, so its copies have to be switched on.
  EXPECT_TRUE(top->gameObject().activeSelf());
  EXPECT_EQ(f.SelectedLabel(), "00");
  // Building again adds nothing.
  f.wheel.CreatObject();
  EXPECT_EQ(f.wheel.itemList.size(), 60u);
  EXPECT_EQ(f.content.gameObject().childCount(), 60u);
}

TEST(InfTimeScrollController, AModeOutsideTheTableKeepsTheCountAndTheTemplatesLabel) {
  // Built by hand because WheelFixture steps a frame in its constructor, and here the count and
  // value must be set before that.
  Engine engine;
  RectTransform& canvas = test::MakeCanvas(engine);
  GameObject& area = test::MakeRect(canvas.gameObject(), "Area", {}, {300, 750}).gameObject();
  area.AddComponent<ScrollRect>();
  RectTransform& content = test::MakeRect(area, "Wheel", {}, {300, 250});
  auto& wheel = content.gameObject().AddComponent<InfTimeScrollController>();
  RectTransform& item = test::MakeRect(area, "Item", {}, {300, 250});
  item.gameObject().AddComponent<Text>().SetText("--");
  wheel.itemTemplate = &item;
  wheel.timeMinutes = static_cast<TimeMinutes>(7);
  // With no mode to replace it, this count decides how many items are built.
  wheel.templateCount = 5;
  wheel.itemCnt = 3;
  engine.Step(kFrame);
  ASSERT_EQ(wheel.itemList.size(), 5u);
  EXPECT_EQ(wheel.itemList.back()->gameObject().GetComponent<Text>()->text(), "--");
  wheel.SetTime(2);
  EXPECT_EQ(wheel.itemCnt, 3) << "no rule to read a value by";
}

TEST(InfTimeScrollController, AWheelMissingItsScrollViewOrTemplateSaysSoOnce) {
  LogCapture log;
  Engine engine;
  RectTransform& canvas = test::MakeCanvas(engine);
  RectTransform& content = test::MakeRect(canvas.gameObject(), "LoneWheel", {}, {300, 250});
  auto& lone = content.gameObject().AddComponent<InfTimeScrollController>();
  lone.itemTemplate = &test::MakeRect(canvas.gameObject(), "Item", {}, {300, 250});
  // Ten frames, so a message repeated on each frame would show up as more than one line.
  for (int i = 0; i < 10; ++i) engine.Step(kFrame);
  std::size_t lines = 0;
  // Each comparison adds 0 or 1. Contains would not tell one line from ten.
  for (const LogCapture::Line& line : log.Lines()) lines += line.text.find("needs a scroll view") != std::string::npos;
  EXPECT_EQ(lines, 1u);

  WheelFixture f(TimeMinutes::sixty);
  // This one sits inside the fixture's scroll area, so the template is what it lacks.
  auto& bare = test::MakeRect(f.area.gameObject(), "Bare", {}, {300, 250}).gameObject().AddComponent<InfTimeScrollController>();
  f.Frame(3);
  EXPECT_TRUE(bare.itemList.empty());
  EXPECT_TRUE(log.Contains("without an item template"));
}

TEST(InfTimeScrollController, ADraggedWheelRecyclesItsItemsBothWays) {
  WheelFixture f(TimeMinutes::sixty);
  const Vec2 centre{540, 960};
  // Down through 20 items (content moving up), one finger drag after another.
  for (int i = 0; i < 10; ++i) {
    f.input.Press(0, centre - Vec2(0, 300));
    f.Frame();
    for (int s = 1; s <= 10; ++s) {
      f.input.Move(0, centre - Vec2(0, 300) + Vec2(0, 60.0f * s));
      f.Frame();
      EXPECT_TRUE(f.wheel.isTouch);
      // Read every frame while touched: the value at the offset.
      EXPECT_EQ(f.wheel.itemCnt, FloorMod(static_cast<int>(std::floor(f.y() / 250)), 60));
    }
    f.input.Release(0);
    f.Frame();
    EXPECT_FALSE(f.wheel.isTouch);
  }
  ASSERT_TRUE(f.Settle());
  EXPECT_GT(f.y(), 5000);
  EXPECT_EQ(std::fmod(f.y(), 250.0f), 0);
  EXPECT_EQ(f.SelectedLabel(), fmt::format("{:02}", f.wheel.itemCnt));
  f.ExpectContiguous();
  // Back up past offset 0 into negative offsets.
  for (int i = 0; i < 14; ++i) {
    f.input.Press(0, centre + Vec2(0, 300));
    f.Frame();
    for (int s = 1; s <= 10; ++s) {
      f.input.Move(0, centre + Vec2(0, 300) - Vec2(0, 60.0f * s));
      f.Frame();
    }
    f.input.Release(0);
    f.Frame();
  }
  ASSERT_TRUE(f.Settle());
  EXPECT_LT(f.y(), -1000);
  // For a negative multiple fmod gives -0, which still compares equal to 0.
  EXPECT_EQ(std::fmod(f.y(), 250.0f), 0);
  EXPECT_EQ(f.wheel.itemCnt, FloorMod(static_cast<int>(f.y() / 250), 60));
  EXPECT_EQ(f.SelectedLabel(), fmt::format("{:02}", f.wheel.itemCnt));
  f.ExpectContiguous();
}

TEST(InfTimeScrollController, SettlesOnTheNearestItemAwayFromOrTowardOffsetZero) {
  // The limit is 0.4 * 250 = 100 units past an item, measured away from offset 0. So 351 is 101
  // past 250 and goes on to 500, -349 is 99 past -250 and falls back, and 600 is exactly 100 past
  // 500 and falls back as well.
  struct Case {
    float from, to;
  };
  const Case cases[] = {
      {100, 0},      // 0.4 of an item past: falls back
      {101, 250},    // more: moves on
      {-100, 0},     // negative offsets fall back toward 0 ...
      {-101, -250},  // ... and move on away from it
      {351, 500},  {-349, -250}, {600, 500}, {250, 250},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "from " << c.from);
    WheelFixture f(TimeMinutes::sixty);
    f.SetY(c.from);
    // For the first 0.1 s the wheel waits.
    f.Frame(4);
    EXPECT_EQ(f.y(), c.from);
    ASSERT_TRUE(f.Settle());
    // Compared exactly: settling must end on the item's own offset, not just near it.
    EXPECT_EQ(f.y(), c.to);
    EXPECT_EQ(f.scroll.velocity(), Vec2());
    // An offset of -250 is item -1, which wraps to 59.
    EXPECT_EQ(f.wheel.itemCnt, FloorMod(static_cast<int>(c.to / 250), 60));
  }
}

TEST(InfTimeScrollController, TheValueReadWhileMovingHoldsForAMomentAfterTheFingerLifts) {
  WheelFixture f(TimeMinutes::sixty);
  // Without inertia the release leaves no speed, so a change after it can come only from settling.
  f.scroll.inertia = false;
  const Vec2 from{540, 800};
  f.input.Press(0, from);
  f.Frame();
  for (int s = 1; s <= 8; ++s) {
    f.input.Move(0, from + Vec2(0, 30.0f * s));
    f.Frame();
  }
  // 30 px went to the drag threshold: the wheel stands 210 units up, on item 0 still.
  ASSERT_FLOAT_EQ(f.y(), 210);
  EXPECT_EQ(f.wheel.itemCnt, 0);
  f.input.Release(0);
  f.Frame();
  // These frames fall within the wait before settling. 210 / 250 is 0.84, which floors to 0 until
  // the wheel reaches 250.
  for (int i = 0; i < 4; ++i) {
    f.Frame();
    EXPECT_EQ(f.wheel.itemCnt, 0);
    EXPECT_EQ(f.y(), 210);
  }
  ASSERT_TRUE(f.Settle());
  EXPECT_EQ(f.y(), 250);
  EXPECT_EQ(f.wheel.itemCnt, 1);
}

TEST(InfTimeScrollController, CapsTheScrollSpeedBothWays) {
  WheelFixture f(TimeMinutes::twentyfour);
  f.scroll.SetVelocity({0, 50000});
  f.Frame();
  // At 60 frames a second the cap allows about 167 units a frame, less than one item. Uncapped,
  // 50000 would move 833 units, over three items, while the items catch up by one a frame.
  EXPECT_LE(f.scroll.velocity().y, 10000);
  EXPECT_GT(f.scroll.velocity().y, 9000);
  // The move made in this same frame must already use the capped speed.
  EXPECT_NEAR(f.y(), f.scroll.velocity().y / 60, 1);
  f.scroll.SetVelocity({0, -50000});
  f.Frame();
  EXPECT_GE(f.scroll.velocity().y, -10000);
  EXPECT_LT(f.scroll.velocity().y, -9000);
}

TEST(InfTimeScrollController, DisablingReturnsToOffsetZeroAndValueZero) {
  WheelFixture f(TimeMinutes::sixty);
  f.wheel.SetTime(12);
  f.Frame(20);
  ASSERT_EQ(f.wheel.itemCnt, 12);
  f.wheel.SetEnabled(false);
  // No frame is stepped in between: disabling itself resets the offset and the value.
  EXPECT_EQ(f.content.anchoredPosition, Vec2(0, 0));
  EXPECT_EQ(f.wheel.itemCnt, 0);
  f.wheel.SetEnabled(true);
  // Enough frames for the items to come back the 12 places they had recycled.
  f.Frame(30);
  EXPECT_EQ(f.content.anchoredPosition, Vec2(0, 0));
  EXPECT_EQ(f.wheel.itemCnt, 0);
  EXPECT_EQ(f.SelectedLabel(), "00");
  f.ExpectContiguous();

  // Disabled while settling, it stays at 0: the settle ends with it.
  f.SetY(600);
  // From 600 the wheel settles to 500. Stopping once it has left 600 but is still above 500
  // catches it part way.
  ASSERT_TRUE(testing::StepUntil(f.engine, [&] { return f.y() != 600; }, 20));
  ASSERT_GT(f.y(), 500);
  f.wheel.SetEnabled(false);
  // A settle that outlived the disabling would pull the offset away from 0 during these frames.
  f.Frame(20);
  EXPECT_EQ(f.content.anchoredPosition, Vec2(0, 0));
}

}  // namespace
}  // namespace nk
