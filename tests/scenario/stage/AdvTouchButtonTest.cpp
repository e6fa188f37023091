/*
 * Runs one script of simulated presses and taps against two button types on a live engine and
 * checks what each button reports. Each press, release or tap is followed by at least one engine
 * step before the state is read. The phases share one button and run in order, so the clicks one
 * phase makes must be used up before the next begins.
 */
#include "scenario/stage/AdvTouchButton.h"

#include <gtest/gtest.h>

#include "platform/canvas/Image.h"
#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "scenario/stage/AdvHideButton.h"
#include "scenario/stage/AdvMsgPassButton.h"
#include "tests/support/CanvasFixture.h"
#include "tests/support/Stepping.h"

namespace nk {
namespace {

using testing::kFrame;

// The page-pass and the hide button behave alike: each is tried through real taps.
template <class Button>
void HoldsTouchAndClickUntilAskedAndIgnoresThePointerWhileLocked() {
  Engine engine;
  RectTransform& canvas = test::MakeCanvas(engine);
  Image& area = test::MakeImage(canvas.gameObject(), "Pass", {0, 0}, {400, 200});
  auto& button = area.gameObject().AddComponent<Button>();
  button.InitButton();
  button.SetAnimName("tap");
  EXPECT_EQ(button.animName(), "tap");
  engine.Step(kFrame);
  InputSystem& input = InputSystem::Of(engine);

  input.Press(0, area.rectTransform().ScreenCenter());
  engine.Step(kFrame);
  EXPECT_TRUE(button.GetTouch()) << "held";
  EXPECT_FALSE(button.GetClick()) << "no click before the finger lifts";
  input.Release(0);
  engine.Step(kFrame);
  EXPECT_FALSE(button.GetTouch());
  EXPECT_TRUE(button.GetClick());
  EXPECT_FALSE(button.GetClick()) << "a click is read once";

  // Locked: the pointer changes nothing, and a click from before reads as none.
  input.Tap("Pass");
  // This click is left unread on purpose: the two reads further down then show that the lock hides
  // it and that unlocking does not bring it back.
  engine.Step(kFrame);
  engine.Step(kFrame);
  button.SetLock(true);
  input.Tap("Pass");
  engine.Step(kFrame);
  engine.Step(kFrame);
  EXPECT_FALSE(button.GetClick());
  button.SetLock(false);
  EXPECT_FALSE(button.GetClick()) << "used up while locked";

  // Without its touch area taking the pointer, taps pass it by.
  button.setClickEnable(false);
  input.Tap("Pass");
  engine.Step(kFrame);
  engine.Step(kFrame);
  EXPECT_FALSE(button.GetClick());
  button.setClickEnable(true);
  input.Tap("Pass");
  engine.Step(kFrame);
  engine.Step(kFrame);
  EXPECT_TRUE(button.GetClick());

  // InitButton has to clear both this selection and the "tap" name set at the start, so a button
  // that was used before starts out like a new one.
  button.SetSelect(true);
  button.InitButton();
  EXPECT_FALSE(button.selected());
  EXPECT_EQ(button.animName(), "");
}

TEST(AdvTouchButton, PagePassAndHideHoldTouchAndClickUntilAskedAndIgnoreThePointerWhileLocked) {
  HoldsTouchAndClickUntilAskedAndIgnoresThePointerWhileLocked<AdvMsgPassButton>();
  HoldsTouchAndClickUntilAskedAndIgnoresThePointerWhileLocked<AdvHideButton>();
}

}  // namespace
}  // namespace nk
