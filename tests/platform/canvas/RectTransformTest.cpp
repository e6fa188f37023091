/*
 * Checks how anchors, pivot, offsets, scale and rotation become screen rectangles, with y pointing
 * up. The tests build a canvas sized from the screen, hang rectangles under it and read them back
 * in pixels. No test steps a frame, so a changed field or screen size has to show at the next
 * read.
 */
#include "platform/canvas/RectTransform.h"

#include <gtest/gtest.h>

#include "platform/canvas/Screen.h"
#include "tests/support/CanvasFixture.h"

namespace nk {
namespace {

void ExpectRect(const Rect& r, float x, float y, float w, float h) {
  EXPECT_NEAR(r.x, x, 1e-3);
  EXPECT_NEAR(r.y, y, 1e-3);
  EXPECT_NEAR(r.width, w, 1e-3);
  EXPECT_NEAR(r.height, h, 1e-3);
}

TEST(RectTransform, RootCanvasCoversTheScreenThroughTheScaler) {
  struct Case {
    int width, height;
    float scale;
  };
  // The width alone sets the scale here: 540 / 1080 gives 0.5, and 1080 x 2340 stays at 1 although
  // its height is 2340 / 1920 of the reference.
  for (const Case& c : {Case{1080, 1920, 1}, Case{540, 960, 0.5f}, Case{1080, 2340, 1}, Case{2160, 3840, 2}}) {
    Engine engine;
    Screen::Of(engine).SetSize(c.width, c.height);
    RectTransform& canvas = test::MakeCanvas(engine);
    EXPECT_FLOAT_EQ(canvas.GetComponent<Canvas>()->scaleFactor(), c.scale);
    // rect() is in canvas units around the centre: 540 pixels at scale 0.5 are 1080 units, running
    // from -540 to 540.
    ExpectRect(canvas.rect(), -c.width / c.scale / 2, -c.height / c.scale / 2, c.width / c.scale, c.height / c.scale);
    ExpectRect(canvas.ScreenRect(), 0, 0, static_cast<float>(c.width), static_cast<float>(c.height));
  }
}

TEST(RectTransform, MatchByHeightBlendsInLogSpace) {
  Engine engine;
  Screen::Of(engine).SetSize(1080, 2340);
  RectTransform& canvas = test::MakeCanvas(engine);
  canvas.GetComponent<CanvasScaler>()->matchWidthOrHeight = 1;
  EXPECT_FLOAT_EQ(canvas.GetComponent<Canvas>()->scaleFactor(), 2340.0f / 1920.0f);
  canvas.GetComponent<CanvasScaler>()->matchWidthOrHeight = 0.5f;
  // The width ratio is 1 and the height ratio 1.21875, so halfway in log space is the root, about
  // 1.104. A plain average would give about 1.109.
  EXPECT_NEAR(canvas.GetComponent<Canvas>()->scaleFactor(), std::sqrt(2340.0f / 1920.0f), 1e-6);
}

TEST(RectTransform, AnchorsPivotAndOffsetsPlaceTheRectangle) {
  Engine engine;
  RectTransform& canvas = test::MakeCanvas(engine);  // 1080 x 1920, centre (540, 960)

  // A point anchor at the top-left corner, pivot at its own top-left.
  RectTransform& corner = RectTransform::CreateChild(canvas.gameObject(), "Corner");
  corner.anchorMin = corner.anchorMax = {0, 1};
  corner.pivot = {0, 1};
  corner.anchoredPosition = {10, -20};
  corner.sizeDelta = {200, 100};
  ExpectRect(corner.ScreenRect(), 10, 1920 - 20 - 100, 200, 100);
  // Offsets are measured from the anchor: the lower corner is anchoredPosition - pivot * size, so
  // y is -20 - 100 = -120.
  EXPECT_EQ(corner.offsetMin(), Vec2(10, -120));
  EXPECT_EQ(corner.offsetMax(), Vec2(210, -20));

  // Stretched over the parent with margins set through the offsets.
  RectTransform& panel = RectTransform::CreateChild(canvas.gameObject(), "Panel");
  panel.StretchToParent();
  panel.SetOffsetMin({40, 100});
  panel.SetOffsetMax({-40, -200});
  ExpectRect(panel.ScreenRect(), 40, 100, 1000, 1620);
  // With spread anchors sizeDelta is the difference from the anchored span, not a size: -40 - 40 =
  // -80 and -200 - 100 = -300.
  EXPECT_EQ(panel.sizeDelta, Vec2(-80, -300));

  // A child of the stretched panel follows it when the screen changes.
  RectTransform& bar = RectTransform::CreateChild(panel.gameObject(), "Bar");
  bar.anchorMin = {0, 0};
  bar.anchorMax = {1, 0};
  bar.pivot = {0.5f, 0};
  bar.sizeDelta = {0, 50};
  ExpectRect(bar.ScreenRect(), 40, 100, 1000, 50);
  // The width, and so the scale, stays the same. The panel grows to 2340 - 300 = 2040 while the
  // bar keeps to its bottom edge.
  Screen::Of(engine).SetSize(1080, 2340);
  ExpectRect(bar.ScreenRect(), 40, 100, 1000, 50);
  ExpectRect(panel.ScreenRect(), 40, 100, 1000, 2040);

  // The anchors span the panel's 1000 units, so a width of 300 needs a sizeDelta.x of -700.
  bar.SetSizeWithCurrentAnchors(Axis::Horizontal, 300);
  EXPECT_FLOAT_EQ(bar.rect().width, 300);
}

TEST(RectTransform, ScaleAndRotationComeFromTheTransform) {
  Engine engine;
  RectTransform& canvas = test::MakeCanvas(engine);
  RectTransform& box = test::MakeRect(canvas.gameObject(), "Box", {100, 0}, {200, 100});
  box.SetLocalScale({0.5f, 2, 1});
  // The pivot sits at (540 + 100, 960), and scaling about it turns 200 x 100 into 100 x 200.
  ExpectRect(box.ScreenRect(), 640 - 50, 960 - 100, 100, 200);

  box.gameObject().transform().localRotationZ = 90;
  // Back to unit scale, so that the swapped sides below come from the rotation alone.
  box.SetLocalScale(Vec3::One());
  // A quarter turn about the pivot swaps the sides.
  ExpectRect(box.ScreenRect(), 640 - 50, 960 - 100, 100, 200);
  Vec2 local;
  // The box's own x axis now points up the screen, so 90 pixels above the pivot reads as (90, 0).
  ASSERT_TRUE(box.ScreenToLocal({640, 960 + 90}, local));
  EXPECT_NEAR(local.x, 90, 1e-3);
  EXPECT_NEAR(local.y, 0, 1e-3);

  // A zero scale flattens the box to a line and has no inverse, so the conversion must report
  // failure.
  box.SetLocalScale({0, 1, 1});
  EXPECT_FALSE(box.ScreenToLocal({640, 960}, local));
}

TEST(RectTransform, LocalPositionAndAnchoredPositionMoveTogether) {
  Engine engine;
  RectTransform& canvas = test::MakeCanvas(engine);
  RectTransform& item = RectTransform::CreateChild(canvas.gameObject(), "Item");
  item.anchorMin = item.anchorMax = {0, 1};  // the canvas's top-left corner
  item.anchoredPosition = {30, -40};
  // Local position counts from the canvas's centre, where the anchor lies at (-540, 960).
  EXPECT_EQ(item.localPosition(), Vec3(-540 + 30, 960 - 40, 0));
  // The anchor is subtracted again: 0 + 540 and 0 - 960. Depth has no anchored counterpart and
  // goes straight to the transform.
  item.SetLocalPosition({0, 0, 5});
  EXPECT_EQ(item.anchoredPosition, Vec2(540, -960));
  EXPECT_EQ(item.ScreenCenter(), Vec2(540, 960));
  EXPECT_EQ(item.gameObject().transform().localPosition.z, 5);
}

TEST(RectTransform, RootCanvasIgnoresTheObjectsAboveIt) {
  Engine engine;
  GameObject& holder = engine.scenes().active().CreateObject("Holder");
  holder.transform().localPosition = {500, 500, 0};
  holder.transform().localScale = {3, 3, 1};
  RectTransform& canvas = holder.AddChild("Canvas").AddComponent<RectTransform>();
  canvas.gameObject().AddComponent<Canvas>();
  RectTransform& box = test::MakeRect(canvas.gameObject(), "Box", {0, 0}, {10, 10});
  // The box stays 10 x 10 around the screen centre (540, 960). The holder's scale would have made
  // it 30 wide.
  ExpectRect(box.ScreenRect(), 535, 955, 10, 10);
}

TEST(Screen, SafeAreaFollowsTheSizeUntilSet) {
  Engine engine;
  Screen& screen = Screen::Of(engine);
  int changes = 0;
  auto c = screen.changed.Connect([&] { ++changes; });
  screen.SetSize(1080, 2340);
  EXPECT_EQ(screen.safeArea(), Rect(0, 0, 1080, 2340));
  screen.SetSafeArea({0, 70, 1080, 2153});
  screen.SetSize(1170, 2532);
  // Once set by hand, the safe area survives a resize unchanged until it is reset.
  EXPECT_EQ(screen.safeArea(), Rect(0, 70, 1080, 2153));
  screen.ResetSafeArea();
  EXPECT_EQ(screen.safeArea(), Rect(0, 0, 1170, 2532));
  // Two resizes, one set and one reset each raise the signal once.
  EXPECT_EQ(changes, 4);
}

}  // namespace
}  // namespace nk
