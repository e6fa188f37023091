/*
 * Drives simulated fingers through the input system and checks the clicks, drags, enter and exit
 * events, touch phases and selection that follow. A test gives input with Press, Move and Release,
 * steps a frame and then looks at the results; several inputs may share a frame. Each test builds
 * its own Ui: a list that takes drags, with a button on it that takes clicks.
 */
#include "platform/input/InputSystem.h"

#include <gtest/gtest.h>

#include "platform/canvas/Button.h"
#include "platform/canvas/Selection.h"
#include "platform/core/Log.h"
#include "tests/support/CanvasFixture.h"
#include "tests/support/EventRecorder.h"

namespace nk {
namespace {

constexpr double kFrame = 1.0 / 60;
const Vec2 kCentre{540, 960};

// Members are built in the order written, and later ones use earlier ones: the canvas needs the
// engine, the list the canvas, the button the list. The click listener captures this, so a Ui must
// not be copied or moved.
struct Ui {
  Engine engine;
  InputSystem& input = InputSystem::Of(engine);
  RectTransform& canvas = test::MakeCanvas(engine);
  // A list area that takes drags, with a button in it.
  Image& list = test::MakeImage(canvas.gameObject(), "List", {}, {1080, 1200});
  test::EventRecorder& listEvents = Record(list.gameObject(), {HandlerRole::InitializePotentialDrag, HandlerRole::BeginDrag,
                                                               HandlerRole::Drag, HandlerRole::EndDrag});
  Image& buttonImage = test::MakeImage(list.gameObject(), "OkButton", {}, {300, 120});
  Button& button = buttonImage.gameObject().AddComponent<Button>();
  int clicks = 0;
  ListenerId listener = button.onClick.AddListener([this] { ++clicks; });

  static test::EventRecorder& Record(GameObject& o, HandlerRoles roles) {
    auto& r = o.AddComponent<test::EventRecorder>();
    r.roles = roles;
    return r;
  }
  void Frame() { engine.Step(kFrame); }
};

TEST(PointerEvents, PressAndReleaseOnTheSameObjectClicks) {
  Ui ui;
  ui.input.Press(0, kCentre);
  ui.Frame();
  EXPECT_TRUE(ui.button.isPointerDown());
  EXPECT_EQ(ui.clicks, 0);
  ui.input.Move(0, kCentre + Vec2(9, 0));  // inside the threshold
  ui.Frame();
  ui.input.Release(0);
  ui.Frame();
  EXPECT_EQ(ui.clicks, 1);
  EXPECT_FALSE(ui.button.isPointerDown());
  // A lifted finger is over nothing, so release ends the hover as well as the press.
  EXPECT_FALSE(ui.button.isPointerInside());
  EXPECT_EQ(ui.listEvents.Take(), "");
}

TEST(PointerEvents, DragBeyondTheThresholdCancelsTheClick) {
  Ui ui;
  ui.input.Press(0, kCentre);
  ui.Frame();
  ui.input.Move(0, kCentre + Vec2(0, 6));
  ui.Frame();
  EXPECT_EQ(ui.listEvents.Take(), "");
  ui.input.Move(0, kCentre + Vec2(0, 12));  // 12 px from the press: the drag begins
  ui.Frame();
  EXPECT_EQ(ui.listEvents.Take(), "begin drag");
  // The delta is the step since the last position, 12 - 6 = 6, not the 12 px since the press.
  EXPECT_EQ(ui.listEvents.lastDelta, Vec2(0, 6));
  EXPECT_FALSE(ui.button.isPointerDown());  // the press was cancelled with an up
  ui.input.Move(0, kCentre);  // back over the button
  ui.Frame();
  ui.input.Release(0);
  ui.Frame();
  // The drag stays with the list although the finger is back over the button, and the cancelled
  // press does not come back to life.
  EXPECT_EQ(ui.listEvents.Take(), "drag end");
  EXPECT_EQ(ui.clicks, 0);
}

TEST(PointerEvents, ReleaseOffTheObjectDoesNotClick) {
  Ui ui;
  // Its centre is at y 960 + 800 = 1760 and it spans 1610 to 1910, clear of the list, which ends
  // at 1560. The release below therefore hits another object.
  auto& back = test::MakeImage(ui.canvas.gameObject(), "Outside", {0, 800}, {1080, 300});
  (void)back;
  ui.input.Press(0, kCentre);
  ui.Frame();
  // Without a drag handler on the way, moving far away starts no drag.
  ui.listEvents.roles = {};
  ui.input.Move(0, {540, 1760});
  ui.input.Release(0);
  ui.Frame();
  EXPECT_EQ(ui.clicks, 0);
}

TEST(PointerEvents, ClickWithoutDragHandlersSurvivesLongMoves) {
  Ui ui;
  // With no roles left the list takes no drag, so a move well past the threshold leaves the press
  // alive.
  ui.listEvents.roles = {};
  ui.input.Press(0, kCentre);
  ui.input.Move(0, kCentre + Vec2(100, 0));  // still on the 300-wide button
  ui.input.Release(0);
  ui.Frame();
  EXPECT_EQ(ui.clicks, 1);
}

TEST(PointerEvents, EnterAndExitFollowTheObjectChain) {
  Ui ui;
  auto& outer = Ui::Record(ui.list.gameObject(), {HandlerRole::PointerEnter, HandlerRole::PointerExit});
  auto& inner = Ui::Record(ui.buttonImage.gameObject(), {HandlerRole::PointerEnter, HandlerRole::PointerExit});
  // y is 1460: inside the list, which reaches 1560, but past the button, which ends at 1020.
  ui.input.Press(0, kCentre + Vec2(0, 500));  // on the list only
  ui.Frame();
  EXPECT_EQ(outer.Take(), "enter");
  ui.input.Move(0, kCentre);
  ui.Frame();
  EXPECT_EQ(outer.Take(), "");  // still inside the list
  EXPECT_EQ(inner.Take(), "enter");
  ui.input.Release(0);
  ui.Frame();
  EXPECT_EQ(outer.Take(), "exit");
  EXPECT_EQ(inner.Take(), "exit");
}

TEST(PointerEvents, TapByNameGoesThroughTheRaycast) {
  Ui ui;
  // Tap looks the object up by name, but the press goes to whatever the raycast finds at that
  // point. The click comes only after the second frame, so each tap that is checked here is
  // followed by two.
  TapTarget t = ui.input.Tap("OkButton");
  ASSERT_TRUE(t.object);
  EXPECT_EQ(t.position, kCentre);
  ui.Frame();
  EXPECT_EQ(ui.clicks, 0);
  ui.Frame();
  EXPECT_EQ(ui.clicks, 1);

  // A dialog layer above the button takes the tap.
  RectTransform& dialogs = test::MakeCanvas(ui.engine, "DialogCanvas", 10);
  Image& dim = test::MakeImage(dialogs.gameObject(), "Dim", {}, {1080, 1920});
  ui.input.Tap("OkButton");
  ui.Frame();
  ui.Frame();
  EXPECT_EQ(ui.clicks, 1);
  // The id comes from the first tap; the second tap uses the same pointer, so it finds that later
  // hit.
  EXPECT_EQ(ui.input.module().LastPressHit(t.pointerId).gameObject.get(), &dim.gameObject());

  // Closing the dialog lets taps through again; an unknown name taps nothing.
  dialogs.gameObject().SetActive(false);
  ui.input.Tap("OkButton");
  ui.Frame();
  ui.Frame();
  EXPECT_EQ(ui.clicks, 2);
  EXPECT_FALSE(ui.input.Tap("NoSuchButton").object);
}

TEST(PointerEvents, TouchesArePolledPerFrame) {
  Ui ui;
  ui.input.Press(0, {100, 100});
  ui.Frame();
  ASSERT_EQ(ui.input.touchCount(), 1);
  EXPECT_EQ(ui.input.GetTouch(0).phase, TouchPhase::Began);
  EXPECT_TRUE(ui.input.primaryDown());
  EXPECT_TRUE(ui.input.primaryHeld());

  ui.input.Press(1, {900, 900});
  ui.Frame();
  ASSERT_EQ(ui.input.touchCount(), 2);
  // Began lasts for one frame; a finger that then rests is Stationary.
  EXPECT_EQ(ui.input.GetTouch(0).phase, TouchPhase::Stationary);
  EXPECT_EQ(ui.input.GetTouch(1).phase, TouchPhase::Began);
  // primaryDown reports the first finger, and only in the frame of its press, so a second finger
  // does not raise it.
  EXPECT_FALSE(ui.input.primaryDown());

  ui.input.Move(1, {910, 880});
  ui.input.Release(0);
  ui.Frame();
  EXPECT_EQ(ui.input.GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(ui.input.GetTouch(1).phase, TouchPhase::Moved);
  // From (900, 900) to (910, 880) gives (10, -20). The ended touch is still listed in this frame
  // and leaves the count in the next.
  EXPECT_EQ(ui.input.GetTouch(1).deltaPosition, Vec2(10, -20));
  EXPECT_TRUE(ui.input.primaryUp());
  EXPECT_FALSE(ui.input.primaryHeld());

  ui.Frame();
  EXPECT_EQ(ui.input.touchCount(), 1);
  // The remaining finger does not become primary; a new first finger does.
  ui.input.Release(1);
  ui.Frame();
  // The id does not decide which finger is primary: 3 qualifies because no other finger is down.
  ui.input.Press(3, {5, 5});
  ui.Frame();
  EXPECT_TRUE(ui.input.primaryDown());
  EXPECT_EQ(ui.input.primaryPosition(), Vec2(5, 5));
}

TEST(PointerEvents, SecondFingerIgnoredWithoutMultiTouch) {
  Ui ui;
  ui.input.SetMultiTouch(MultiTouch::Disabled);
  ui.input.Press(0, {100, 100});
  // Lands on the button, so it would click if the second finger were not ignored.
  ui.input.Press(1, kCentre);
  ui.input.Release(1);
  ui.Frame();
  EXPECT_EQ(ui.input.touchCount(), 1);
  EXPECT_EQ(ui.clicks, 0);

  // Each finger of a multi-touch screen clicks on its own.
  ui.input.Release(0);
  ui.input.SetMultiTouch(MultiTouch::Enabled);
  ui.Frame();
  ui.input.Press(0, kCentre);
  // 50 px to the side is still on the button, which reaches 150 px from its centre, so both
  // fingers press the same object and give one click each.
  ui.input.Press(1, kCentre + Vec2(50, 0));
  ui.Frame();
  ui.input.Release(1);
  ui.input.Release(0);
  ui.Frame();
  EXPECT_EQ(ui.clicks, 2);
}

TEST(PointerEvents, PressingAnotherObjectMovesTheSelection) {
  Ui ui;
  Selection& selection = Selection::Of(ui.engine);
  ui.input.Press(0, kCentre);
  ui.input.Release(0);
  ui.Frame();
  EXPECT_EQ(selection.selected(), &ui.buttonImage.gameObject());
  // Hits the list, which does not take the selection, so the selection is cleared instead of
  // staying on the button.
  ui.input.Press(0, kCentre + Vec2(0, 500));
  ui.input.Release(0);
  ui.Frame();
  EXPECT_EQ(selection.selected(), nullptr);
}

TEST(PointerEvents, HandlerThatDestroysItsObjectIsSafe) {
  Ui ui;
  // The object is destroyed while its own click is still being handled. The second press and
  // release no longer find the button, so the count stays at 1.
  ui.button.onClick.AddListener([&] { ui.buttonImage.gameObject().Destroy(); });
  ui.input.Press(0, kCentre);
  ui.input.Release(0);
  ui.Frame();
  ui.input.Press(0, kCentre);
  ui.input.Release(0);
  ui.Frame();
  EXPECT_EQ(ui.clicks, 1);
}

}  // namespace
}  // namespace nk
