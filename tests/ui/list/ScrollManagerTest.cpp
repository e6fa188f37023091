#include "ui/list/ScrollManager.h"

#include <gtest/gtest.h>

#include "platform/input/InputSystem.h"
#include "tests/support/CanvasFixture.h"
#include "tests/support/Stepping.h"

namespace nk {
namespace {

using testing::kFrame;

TEST(ScrollManager, ScrollsVerticallyOnlyWithExactlyOneFinger) {
  Engine engine;
  InputSystem& input = InputSystem::Of(engine);
  RectTransform& canvas = test::MakeCanvas(engine);
  Image& view = test::MakeImage(canvas.gameObject(), "Todo", {}, {1080, 1000});
  auto& scroll = view.gameObject().AddComponent<ScrollRect>();
  scroll.horizontal = false;
  scroll.movementType = MovementType::Unrestricted;
  RectTransform& content = test::MakeRect(view.gameObject(), "Content", {}, {1080, 4000});
  scroll.content = &content;
  scroll.vertical = false;
  GameObject& holder = view.gameObject().AddChild("ScrollManager");
  holder.SetActive(false);
  holder.AddComponent<ScrollManager>().scrollRect = &scroll;
  holder.SetActive(true);
  EXPECT_TRUE(scroll.vertical) << "switched on when enabled";
  auto frame = [&] { engine.Step(kFrame); };
  frame();
  EXPECT_FALSE(scroll.vertical) << "no finger";

  // One finger drags and lets go: the list stops at once instead of coasting.
  const Vec2 at{540, 700};
  input.Press(0, at);
  frame();
  EXPECT_TRUE(scroll.vertical);
  for (int s = 1; s <= 6; ++s) {
    input.Move(0, at + Vec2(0, 60.0f * s));
    frame();
  }
  EXPECT_GT(content.anchoredPosition.y, 200);
  EXPECT_GT(scroll.velocity().y, 1000);
  input.Release(0);
  frame();  // the lifted finger is still listed in this frame
  frame();
  EXPECT_FALSE(scroll.vertical);
  const float stopped = content.anchoredPosition.y;
  for (int i = 0; i < 10; ++i) frame();
  EXPECT_EQ(content.anchoredPosition.y, stopped);
  input.Press(1, {100, 100});  // a finger off the list brings no coasting back
  frame();
  EXPECT_TRUE(scroll.vertical);
  frame();
  EXPECT_EQ(content.anchoredPosition.y, stopped);
  input.Release(1);
  frame();
  frame();

  // Two fingers leave it as it was: off here, and on after one finger.
  input.Press(0, at);
  input.Press(1, at + Vec2(200, 0));
  frame();
  EXPECT_EQ(input.touchCount(), 2);
  EXPECT_FALSE(scroll.vertical);
  input.Release(1);
  frame();
  frame();
  EXPECT_TRUE(scroll.vertical);
  input.Press(1, at + Vec2(200, 0));
  frame();
  EXPECT_TRUE(scroll.vertical);
}

}  // namespace
}  // namespace nk
