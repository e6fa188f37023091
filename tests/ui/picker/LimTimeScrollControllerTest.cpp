#include "ui/picker/LimTimeScrollController.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>

#include "tests/ui/picker/WheelArea.h"

namespace nk {
namespace {

// The three-item-high area with the wheel hanging from its top edge: at offset k * 250
// item k stands in the middle of the view.
struct LimFixture : testing::WheelArea<LimTimeScrollController> {
  explicit LimFixture(MovementType movement = MovementType::Clamped) : WheelArea(movement) {
    content.anchorMin = content.anchorMax = {0.5f, 1};
    content.pivot = {0.5f, 1};
    content.anchoredPosition = {};
    content.sizeDelta = {300, 0};
    Frame();
  }
  // The label of the item whose centre is at the view's middle.
  std::string Middle() const {
    for (const Ref<RectTransform>& item : wheel.itemList)
      if ((item->ScreenCenter() - area.rectTransform().ScreenCenter()).Length() < 0.5f)
        return Label(*item);
    return "";
  }
};

TEST(LimTimeScrollController, ItemsRunFromZeroAndEachReachesTheMiddle) {
  LimFixture f;
  ASSERT_EQ(f.wheel.itemList.size(), 31u);
  EXPECT_EQ(f.wheel.itemList.front()->gameObject().GetComponent<Text>()->text(), "00");
  EXPECT_EQ(f.wheel.itemList.back()->gameObject().GetComponent<Text>()->text(), "30");
  EXPECT_FLOAT_EQ(f.content.rect().height, 31 * 250 + 500);
  for (int k : {0, 7, 30}) {
    SCOPED_TRACE(k);
    f.wheel.SetTime(k);
    EXPECT_FLOAT_EQ(f.y(), 250.0f * static_cast<float>(k));
    f.Frame();
    EXPECT_EQ(f.wheel.GetTime(), k);
    EXPECT_EQ(f.Middle(), fmt::format("{:02}", k));
  }
}

TEST(LimTimeScrollController, AFlingStopsAtEitherEnd) {
  LimFixture f;
  f.scroll.SetVelocity({0, 60000});
  ASSERT_TRUE(f.Settle());
  EXPECT_FLOAT_EQ(f.y(), 7500);
  EXPECT_EQ(f.wheel.GetTime(), 30);
  EXPECT_EQ(f.Middle(), "30");

  // A drag past the top end stays at it.
  const Vec2 centre{540, 960};
  f.scroll.SetVelocity({0, -60000});
  ASSERT_TRUE(f.Settle());
  f.input.Press(0, centre);
  f.Frame();
  for (int s = 1; s <= 5; ++s) {
    f.input.Move(0, centre - Vec2(0, 60.0f * s));
    f.Frame();
    EXPECT_TRUE(f.wheel.isTouch);
  }
  f.input.Release(0);
  ASSERT_TRUE(f.Settle());
  EXPECT_NEAR(f.y(), 0, 0.01);  // the clamp's own rounding; no item boundary to settle on
  EXPECT_EQ(f.wheel.GetTime(), 0);
}

TEST(LimTimeScrollController, SettlesOnTheNearestItemButNotFarPastTheTop) {
  struct Case {
    float from, to;
  };
  const Case cases[] = {{100, 0}, {101, 250}, {7400, 7500}, {1849, 1750}, {-100, 0}, {-260, -250}, {-150, -150}, {-380, -380}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    LimFixture f(MovementType::Unrestricted);
    f.SetY(c.from);
    ASSERT_TRUE(f.Settle());
    EXPECT_EQ(f.y(), c.to);
  }
}

TEST(LimTimeScrollController, ANegativeValueReadsAsZero) {
  LimFixture f(MovementType::Unrestricted);
  f.content.anchoredPosition.y = -600;
  f.Frame();
  EXPECT_EQ(f.wheel.itemCnt, -2);
  EXPECT_EQ(f.wheel.GetTime(), 0);
  EXPECT_EQ(f.wheel.itemCnt, 0);
  // Past the last item the value wraps, as the wheel reads it.
  f.content.anchoredPosition.y = 31 * 250 + 10;
  f.Frame();
  EXPECT_EQ(f.wheel.GetTime(), 0);
}

TEST(LimTimeScrollController, ATouchPausesTheSettlingClock) {
  LimFixture f(MovementType::Unrestricted);
  f.content.anchoredPosition.y = 120;
  f.wheel.timer = 0;
  f.Frame(3);
  const float waited = f.wheel.timer;
  EXPECT_GT(waited, 0);
  f.wheel.TouchDown();
  f.Frame(30);
  EXPECT_EQ(f.wheel.timer, waited);
  EXPECT_EQ(f.y(), 120);
  f.wheel.TouchUp();
  ASSERT_TRUE(f.Settle());
  EXPECT_EQ(f.y(), 250);
}

}  // namespace
}  // namespace nk
