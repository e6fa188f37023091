#include "platform/canvas/ScrollRect.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/canvas/Button.h"
#include "platform/input/InputSystem.h"
#include "tests/support/CanvasFixture.h"

namespace nk {
namespace {

constexpr double kFrame = 1.0 / 60;
const Vec2 kCentre{540, 960};

// A vertical list: a 1080 x 1000 view with 3000 units of content hanging from its top, so
// the content's anchored y runs from 0 (top end) to 2000 (bottom end).
struct List {
  Engine engine;
  InputSystem& input = InputSystem::Of(engine);
  RectTransform& canvas = test::MakeCanvas(engine);
  Image& view = test::MakeImage(canvas.gameObject(), "Scroll", {}, {1080, 1000});
  ScrollRect& scroll = AddScroll(view.gameObject());
  RectTransform& content = RectTransform::CreateChild(view.gameObject(), "Content");
  std::vector<Vec2> changes;

  template <class T = ScrollRect>
  static T& AddScroll(GameObject& o) {
    T& s = o.AddComponent<T>();
    s.horizontal = false;
    return s;
  }
  List() {
    content.anchorMin = {0, 1};
    content.anchorMax = {1, 1};
    content.pivot = {0.5f, 1};
    content.sizeDelta = {0, 3000};
    scroll.content = &content;
    scroll.onValueChanged.AddListener([this](Vec2 p) { changes.push_back(p); });
    Frame();
    changes.clear();
  }
  void Frame() { engine.Step(kFrame); }
  float y() const { return content.anchoredPosition.y; }
  // A drag of the finger from one point to another in steps of one frame each.
  void Drag(Vec2 from, Vec2 to, int steps, bool release = true) {
    input.Press(0, from);
    Frame();
    for (int i = 1; i <= steps; ++i) {
      input.Move(0, Vec2::Lerp(from, to, static_cast<float>(i) / steps));
      Frame();
    }
    if (!release) return;
    input.Release(0);
    Frame();
  }
};

TEST(ScrollRect, InertiaDeceleratesByTheRatePerSecond) {
  List l;
  l.scroll.movementType = MovementType::Unrestricted;
  l.scroll.SetVelocity({0, 1000});
  for (int i = 0; i < 60; ++i) l.Frame();
  // After one second 0.135 of the velocity is left.
  EXPECT_NEAR(l.scroll.velocity().y, 135, 0.5);
  // Each frame decays the velocity, then moves by it.
  double expected = 0;
  for (int k = 1; k <= 60; ++k) expected += 1000 * std::pow(0.135, k / 60.0) / 60;
  EXPECT_NEAR(l.y(), expected, 0.5);
  EXPECT_EQ(l.changes.size(), 60u);

  // It stops once below one unit per second, within a bounded number of frames.
  int frames = 0;
  while (l.scroll.velocity().y != 0 && frames < 600) l.Frame(), ++frames;
  EXPECT_LT(frames, 600);
  const float stopped = l.y();
  l.changes.clear();
  l.Frame();
  EXPECT_EQ(l.y(), stopped);
  EXPECT_TRUE(l.changes.empty());

  // Without inertia, velocity dies at once.
  l.scroll.inertia = false;
  l.scroll.SetVelocity({0, 500});
  l.Frame();
  EXPECT_EQ(l.scroll.velocity(), Vec2());
  EXPECT_EQ(l.y(), stopped);
}

TEST(ScrollRect, DragMovesTheContentAndLeavesItCoasting) {
  List l;
  l.Drag(kCentre, kCentre + Vec2(0, 300), 10, false);
  // Content follows the finger one to one (the canvas scale is 1) from where the drag
  // began: the first step of 30 px crossed the threshold.
  EXPECT_NEAR(l.y(), 270, 1e-3);
  EXPECT_GT(l.scroll.velocity().y, 1000);
  l.input.Release(0);
  l.Frame();
  const float released = l.y();
  EXPECT_GT(released, 270);
  l.Frame();
  EXPECT_GT(l.y(), released);
  EXPECT_FALSE(l.changes.empty());
  EXPECT_NEAR(l.changes.back().y, 1 - l.y() / 2000, 1e-4);

  // A finger put down stops the coasting.
  l.input.Press(0, kCentre);
  l.Frame();
  EXPECT_EQ(l.scroll.velocity(), Vec2());
  const float held = l.y();
  l.Frame();
  EXPECT_EQ(l.y(), held);
}

TEST(ScrollRect, ElasticContentIsPulledWithResistanceAndSpringsBack) {
  List l;
  // Pull the top end down by 400 px (350 once the drag began): the content follows only
  // part of the way.
  l.Drag(kCentre, kCentre - Vec2(0, 400), 8, false);
  EXPECT_NEAR(l.y(), -ScrollRect::RubberDelta(350, 1000), 1e-3);
  EXPECT_LT(l.y(), -150);
  l.input.Release(0);
  int frames = 0;
  float last = l.y();
  for (; frames < 300; ++frames) {
    l.Frame();
    if (l.y() == last) break;
    EXPECT_LE(l.y(), 0);  // never past the end
    last = l.y();
  }
  EXPECT_NEAR(l.y(), 0, 0.002);
  EXPECT_LT(frames, 120);
  EXPECT_EQ(l.scroll.velocity(), Vec2());
}

TEST(ScrollRect, ClampedContentStopsAtItsEnds) {
  List l;
  l.scroll.movementType = MovementType::Clamped;
  l.scroll.SetVelocity({0, 20000});
  float highest = 0;
  for (int i = 0; i < 120; ++i) {
    l.Frame();
    highest = std::max(highest, l.y());
  }
  EXPECT_FLOAT_EQ(highest, 2000);
  EXPECT_FLOAT_EQ(l.y(), 2000);
  EXPECT_FLOAT_EQ(l.scroll.verticalNormalizedPosition(), 0);
  // A drag past the end is clamped too.
  l.Drag(kCentre, kCentre + Vec2(0, 500), 5);
  EXPECT_FLOAT_EQ(l.y(), 2000);

  l.scroll.SetVerticalNormalizedPosition(1);
  EXPECT_NEAR(l.y(), 0, 0.01);
  l.scroll.SetVerticalNormalizedPosition(0.25f);
  EXPECT_NEAR(l.y(), 1500, 0.01);
}

// A view in a panel that grows from nothing, as a dialog opens: its content stays where it
// is at every scale, 0 included, for each way of moving.
TEST(ScrollRect, AViewThatGrowsFromScaleZeroLeavesItsContentInPlace) {
  for (MovementType movement : {MovementType::Clamped, MovementType::Elastic}) {
    SCOPED_TRACE(static_cast<int>(movement));
    List l;
    l.scroll.movementType = movement;
    l.content.anchoredPosition.y = 600;
    for (float scale : {0.0f, 0.0f, 1e-4f, 0.01f, 0.3f, 0.76f, 1.09f, 1.0f}) {
      l.view.gameObject().transform().localScale = Vec3(scale, scale, scale);
      l.Frame();
      EXPECT_FLOAT_EQ(l.y(), 600) << "at scale " << scale;
    }
  }
}

TEST(ScrollRect, ButtonInTheContentClicksOnATapButNotOnADrag) {
  List l;
  Image& row = test::MakeImage(l.content.gameObject(), "Row", {0, -500}, {1080, 200});
  row.rectTransform().anchorMin = row.rectTransform().anchorMax = {0.5f, 1};
  Button& button = row.gameObject().AddComponent<Button>();
  int clicks = 0;
  button.onClick.AddListener([&] { ++clicks; });
  const Vec2 onRow = l.view.rectTransform().ScreenRect().max() - Vec2(540, 500);
  l.Drag(onRow, onRow + Vec2(0, 5), 1);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(l.y(), 0);
  l.Drag(onRow, onRow + Vec2(0, 60), 3);
  EXPECT_EQ(clicks, 1);
  EXPECT_GT(l.y(), 30);
}

// A list that refuses to scroll while locked, through its own drag hooks.
class LockableScroll : public Cloneable<LockableScroll, ScrollRect> {
 public:
  bool locked = false;
  int begins = 0;
  void OnBeginDrag(PointerEventData& e) override {
    ++begins;
    if (!locked) ScrollRect::OnBeginDrag(e);
  }
};

TEST(ScrollRect, DragHooksCanBeTakenOver) {
  List l;
  l.scroll.SetEnabled(false);
  auto& lockable = List::AddScroll<LockableScroll>(l.view.gameObject());
  lockable.content = &l.content;
  lockable.locked = true;
  l.Drag(kCentre, kCentre + Vec2(0, 200), 4);
  EXPECT_EQ(lockable.begins, 1);
  EXPECT_EQ(l.y(), 0);
  lockable.locked = false;
  l.Drag(kCentre, kCentre + Vec2(0, 200), 4);
  EXPECT_NEAR(l.y(), 200, 40);
}

TEST(SmoothDamp, ReachesTheTargetWithoutOvershoot) {
  float v = 0, x = 0;
  for (int i = 0; i < 120; ++i) {
    x = SmoothDamp(x, 100, v, 0.1f, 1.0f / 60);
    EXPECT_LE(x, 100);
  }
  EXPECT_NEAR(x, 100, 0.01);
}

}  // namespace
}  // namespace nk
