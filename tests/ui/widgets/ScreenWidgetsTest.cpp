/*
 * Drives the screen widgets in an engine stepped by hand, mostly in frames of 1/60 s. A test
 * builds a small canvas, calls a widget or feeds it simulated input, steps the engine so that
 * updates and tweens run, and then reads positions, colours and states. The drawers and the
 * sliding controls have fixtures, since their tests need the same wired scene; the two drawers
 * share one overlay and one FullScreenControl. Calculations offered as static functions are also
 * checked with plain values and no scene.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/canvas/Button.h"
#include "platform/canvas/Camera.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/EventTrigger.h"
#include "platform/canvas/Screen.h"
#include "platform/canvas/Text.h"
#include "platform/core/Log.h"
#include "platform/device/Battery.h"
#include "platform/input/InputSystem.h"
#include "platform/tween/Tweens.h"
#include "tests/support/CanvasFixture.h"
#include "tests/support/Stepping.h"
#include "ui/widgets/BatteryCheck.h"
#include "ui/widgets/ButtonEnabled.h"
#include "ui/widgets/FullScreenControl.h"
#include "ui/widgets/GetDateTime.h"
#include "ui/widgets/MenuDrag.h"
#include "ui/widgets/RenderResize.h"
#include "ui/widgets/UIContorller.h"
#include "ui/widgets/UIRootAdjuster.h"
#include "ui/widgets/VibrateController.h"

namespace nk {
namespace {

constexpr double kFrame = 1.0 / 60;
constexpr float kWidth = 800;

// Two drawers of 800 units over a dimming overlay: the right one hides behind the right
// edge, the left one behind the left edge; each has a handle that sticks out onto the screen.
struct DrawerFixture : ::testing::Test {
  // The order of these members matters. The canvas is made from the engine, and Drawer(), called
  // by the initialisers of `right` and `left`, uses layer, overlay and controls, which must be
  // constructed by then.
  Engine engine;
  RectTransform& canvas = test::MakeCanvas(engine);
  GameObject& layer = RectTransform::CreateChild(canvas.gameObject(), "Drawers").gameObject();
  Image& overlay = test::MakeImage(layer, "Overlay", {0, 0}, {1080, 1920});
  FullScreenControl& controls = canvas.gameObject().AddComponent<FullScreenControl>();
  MenuDrag& right = Drawer("Right", MenuDrag::MenuPosition::right);
  MenuDrag& left = Drawer("Left", MenuDrag::MenuPosition::left);
  InputSystem& input = InputSystem::Of(engine);

  DrawerFixture() {
    RectTransform::Find(layer)->StretchToParent();
    overlay.SetColor(Color(0, 0, 0, 0));
    // Each drawer needs the other's object, so the links can be set only when both exist. The step
    // comes last, so that the components first run with the whole scene wired.
    right.anotherObj = &left.gameObject();
    left.anotherObj = &right.gameObject();
    engine.Step(kFrame);
  }
  // Anchors the panel to the middle of its edge and puts its centre half a width beyond it, at x =
  // 400 or -400, so that the 800 units lie wholly off the screen when closed.
  MenuDrag& Drawer(const std::string& name, MenuDrag::MenuPosition side) {
    const bool isRight = side == MenuDrag::MenuPosition::right;
    RectTransform& panel = RectTransform::CreateChild(layer, name);
    panel.anchorMin = panel.anchorMax = {isRight ? 1.0f : 0.0f, 0.5f};
    panel.sizeDelta = {kWidth, 1200};
    panel.anchoredPosition = {isRight ? kWidth / 2 : -kWidth / 2, 0};
    panel.gameObject().AddComponent<Image>();
    MenuDrag& drag = panel.gameObject().AddComponent<MenuDrag>();
    drag.menuPos = side;
    drag.rectTransform = &panel;
    drag.menu = &panel.gameObject();
    drag.fadeImage = &overlay;
    drag.fullScreen = &controls;
    // The handle's centre is 60 units past the panel's inner edge. For the right drawer the
    // panel's centre is at 1080 + 400 = 1480, and 1480 - 460 = 1020, the point HandleOf gives.
    Image& handle = test::MakeImage(panel.gameObject(), name + "Handle",
                                    {isRight ? -kWidth / 2 - 60 : kWidth / 2 + 60, 0}, {120, 300});
    handle.gameObject().AddComponent<Button>().onClick.AddListener([&drag] { drag.TapMenu(); });
    auto& trigger = handle.gameObject().AddComponent<EventTrigger>();
    trigger.onPointerEnter.AddListener([&drag] { drag.OnDragBarEnter(); });
    trigger.onPointerExit.AddListener([&drag] { drag.OnDragBarExit(); });
    return drag;
  }
  float X(const MenuDrag& drag) const { return drag.rectTransform->anchoredPosition.x; }
  // The handle's centre on the screen.
  static Vec2 HandleOf(const MenuDrag& drag) {
    // Holds for a closed drawer; the handle moves with its panel.
    return drag.menuPos == MenuDrag::MenuPosition::right ? Vec2(1080 - 60, 960) : Vec2(60, 960);
  }
  // Drags the handle by dx screen pixels and lets go.
  void Drag(const MenuDrag& drag, float dx) {
    // Press, move and release get a frame each, so the input system sees the start, the movement
    // by dx and the end as separate events.
    const Vec2 at = HandleOf(drag);
    input.Press(0, at);
    engine.Step(kFrame);
    input.Move(0, at + Vec2(dx, 0));
    engine.Step(kFrame);
    input.Release(0);
    engine.Step(kFrame);
  }
  // Half a second is longer than the opening or closing movement, so the drawer is at rest
  // afterwards unless nothing set it moving.
  void Settle() { engine.StepSeconds(0.5); }
};

TEST_F(DrawerFixture, TheLimitsComeFromTheWidthAndTheClosedPlace) {
  // The right drawer is closed at 400 and opens by its width: 400 - 800 = -400, with the middle at
  // 0. The left one mirrors this, from -400 to -400 + 800 = 400.
  EXPECT_FLOAT_EQ(right.maxPos, 400);
  EXPECT_FLOAT_EQ(right.minPos, -400);
  EXPECT_FLOAT_EQ(right.halfPos, 0);
  EXPECT_EQ(right.positionTo, Vec2(-400, 0));
  EXPECT_FLOAT_EQ(left.minPos, -400);
  EXPECT_FLOAT_EQ(left.maxPos, 400);
  EXPECT_EQ(left.positionTo, Vec2(400, 0));
  EXPECT_EQ(right.menuState, MenuDrag::MenuState::close);
  // At a rate of 1 a drag of one pixel moves the panel by one unit; the distances dragged in the
  // tests below count on it.
  EXPECT_FLOAT_EQ(right.moveRate, 1);
}

TEST_F(DrawerFixture, ADragReleasedAtTheMiddleOpensAndOneUnitShortCloses) {
  struct Case {
    MenuDrag* drawer;
    float dx;
    MenuDrag::MenuState end;
  };
  // From 400 a drag of -400 ends at 0, exactly halfPos, and that already counts as open; -399 ends
  // at 1 and falls back. For the left drawer 400 and 399 end at 0 and -1. The right drawer's last
  // case leaves it closed, which the left one needs, since an open drawer blocks the other.
  const Case cases[] = {{&right, -400, MenuDrag::MenuState::open},
                        {&right, -399, MenuDrag::MenuState::close},
                        {&left, 400, MenuDrag::MenuState::open},
                        {&left, 399, MenuDrag::MenuState::close}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dx);
    // The first case of each side leaves its drawer open; the reset brings the handle back to
    // where Drag presses.
    c.drawer->MenuReset();
    Drag(*c.drawer, c.dx);
    // Letting go only starts the settling, so the state is still moving one frame after the
    // release.
    EXPECT_EQ(c.drawer->menuState, MenuDrag::MenuState::moving);
    Settle();
    EXPECT_EQ(c.drawer->menuState, c.end);
    EXPECT_FLOAT_EQ(X(*c.drawer), c.end == MenuDrag::MenuState::open ? c.drawer->positionTo.x : c.drawer->positionFrom.x)
        << "lands exactly";
  }
}

TEST_F(DrawerFixture, TheOverlayDarkensWithTheOpeningUpToItsCap) {
  right.TapMenu();
  float darkest = 0;
  for (int frame = 0; frame < 30; ++frame) {
    engine.Step(kFrame);
    darkest = std::max(darkest, overlay.color().a);
    // Checked in each frame, not just at the end, so that an overshoot on the way to the cap would
    // show.
    EXPECT_LE(overlay.color().a, 76.0f / 255);
  }
  EXPECT_EQ(right.menuState, MenuDrag::MenuState::open);
  EXPECT_FLOAT_EQ(right.normalize, 1);
  EXPECT_FLOAT_EQ(overlay.color().a, 76.0f / 255);
  EXPECT_TRUE(overlay.raycastTarget) << "the dimmed screen takes no touches";
  EXPECT_EQ(right.gameObject().GetSiblingIndex(), static_cast<int>(layer.childCount()) - 1) << "raised to the front";

  right.TapMenu();
  Settle();
  EXPECT_EQ(right.menuState, MenuDrag::MenuState::close);
  EXPECT_FLOAT_EQ(overlay.color().a, 0);
  // With the drawer closed the invisible overlay must stop catching touches, or it would block
  // what lies under it.
  EXPECT_FALSE(overlay.raycastTarget);
  EXPECT_EQ(overlay.gameObject().GetSiblingIndex(), 0) << "behind its siblings again";
}

TEST_F(DrawerFixture, WhileOneDrawerIsOpenOrMovingTheOtherIgnoresDragsAndTaps) {
  left.TapMenu();
  engine.Step(kFrame);
  // One frame after the tap the left drawer is still on its way, so the next tap on the right one
  // meets the moving state; the part after Settle() meets the open state.
  ASSERT_EQ(left.menuState, MenuDrag::MenuState::moving);
  right.TapMenu();
  EXPECT_EQ(right.menuState, MenuDrag::MenuState::close);
  Settle();
  ASSERT_EQ(left.menuState, MenuDrag::MenuState::open);
  right.TapMenu();
  // The handlers are called directly, past the overlay that catches touches while a drawer is
  // open, so it must be the drawer itself that refuses. A delta of -600 would otherwise take it
  // from 400 to -200, well beyond the middle.
  PointerEventData drag;
  drag.delta = {-600, 0};
  right.OnBeginDrag(drag);
  right.OnDrag(drag);
  right.OnEndDrag(drag);
  Settle();
  EXPECT_EQ(right.menuState, MenuDrag::MenuState::close);
  EXPECT_FLOAT_EQ(X(right), 400);
}

TEST_F(DrawerFixture, InFullScreenADragIsNotSettledUntilATapMovesIt) {
  // Set directly rather than by a slide, so that the drawer sees the hidden state at once and no
  // tween runs.
  controls.slideState = false;  // the controls are slid away
  Drag(right, -500);
  Settle();
  EXPECT_EQ(right.menuState, MenuDrag::MenuState::moving) << "left where it was released";
  // 400 - 500 = -100 is past the middle, yet nothing pulls the drawer on to -400 while the
  // controls are hidden.
  EXPECT_FLOAT_EQ(X(right), -100);
  controls.slideState = true;
  // A tap has to work from the moving state too, since the drag above left the drawer there with
  // no tween to finish it.
  right.TapMenu();
  Settle();
  EXPECT_EQ(right.menuState, MenuDrag::MenuState::open) << "not stuck in moving";

  right.MenuReset();
  controls.slideState = false;
  // This leaves the panel at 300 and its inner edge at 1080 - 100 = 980. The next Drag presses at
  // 1020, which is now on the panel itself rather than on the handle, and the panel carries the
  // MenuDrag.
  Drag(right, -100);
  // 300 + 300 would be 600, but the position is held at 400, and reaching that limit counts as
  // closed even without settling.
  Drag(right, 300);  // back at the closed limit
  EXPECT_EQ(right.menuState, MenuDrag::MenuState::close);
}

TEST_F(DrawerFixture, TheHandleTellsWhenAFingerRestsOnIt) {
  // Press and release at one point make both an enter and exit of the handle and a click, so the
  // button's listener calls TapMenu as well.
  input.Press(0, HandleOf(right));
  engine.Step(kFrame);
  EXPECT_TRUE(right.DragBarEnter());
  input.Release(0);
  engine.Step(kFrame);
  EXPECT_FALSE(right.DragBarEnter());
  Settle();
  EXPECT_EQ(right.menuState, MenuDrag::MenuState::open) << "the tap on the handle opened it";
}

TEST(MenuDrag, EqualLimitsReadAsClosedNotNaN) {
  // The arguments after the side are the position, the lower limit and the upper limit. Equal
  // limits leave a range of 0, which must not be divided by.
  EXPECT_EQ(MenuDrag::Openness(MenuDrag::MenuPosition::right, 5, 5, 5), 0);
  EXPECT_EQ(MenuDrag::Openness(MenuDrag::MenuPosition::left, 5, 5, 5), 0);
  // The right drawer is measured down from the upper limit, (400 + 400) / 800 = 1, and the left
  // one up from the lower limit, (0 + 400) / 800 = 0.5.
  EXPECT_FLOAT_EQ(MenuDrag::Openness(MenuDrag::MenuPosition::right, -400, -400, 400), 1);
  EXPECT_FLOAT_EQ(MenuDrag::Openness(MenuDrag::MenuPosition::left, 0, -400, 400), 0.5f);
}

struct SlideFixture : ::testing::Test {
  Engine engine;
  RectTransform& canvas = test::MakeCanvas(engine);
  FullScreenControl& control = canvas.gameObject().AddComponent<FullScreenControl>();
  RectTransform& top = Part("Top", {0, 800}, {0, 1200});
  RectTransform& bottom = Part("Bottom", {0, -800}, {0, -1200});

  // One step before any request, while the parts stand at their shown places, the ones they have
  // to come back to.
  SlideFixture() { engine.Step(kFrame); }
  // `at` is the shown place and `hidden` the target of the slide. On a canvas 1920 high the top
  // edge is at 960: the top part covers 700 to 900 when shown and 1100 to 1300 when hidden, and
  // the bottom part mirrors it.
  RectTransform& Part(const std::string& name, Vec2 at, Vec2 hidden) {
    RectTransform& rect = test::MakeRect(canvas.gameObject(), name, at, {1080, 200});
    auto& part = rect.gameObject().AddComponent<FullScreen>();
    part.screenControl = &control;
    part.movePosX = hidden.x;
    part.movePosY = hidden.y;
    return rect;
  }
};

TEST_F(SlideFixture, TheControlsSlideAwayAndBackOnePartTweenPerRequest) {
  EXPECT_TRUE(control.SlideState());
  control.FullScreenStart();
  engine.Step(kFrame);
  // False means that a slide is still running; SlideState() tells whether the controls are shown.
  EXPECT_FALSE(control.GetMoveEnd());
  control.FullScreenStart();  // a second request during the slide changes nothing
  // 0.4 s is longer than a slide, so the parts must be at their targets and the state turned over.
  engine.StepSeconds(0.4);
  EXPECT_TRUE(control.GetMoveEnd());
  EXPECT_FALSE(control.SlideState());
  EXPECT_EQ(top.anchoredPosition, Vec2(0, 1200));
  EXPECT_EQ(bottom.anchoredPosition, Vec2(0, -1200));
  control.FullScreenStart();
  // slideOut is the pending request. It stays false here because a call made while the controls
  // are hidden is dropped rather than kept for later.
  EXPECT_FALSE(control.slideOut) << "already hidden";

  control.FullScreenEnd();
  engine.StepSeconds(0.1);
  // 0.1 s into the return the parts are still moving. Were this request kept, the controls would
  // leave again and the check 0.3 s later would fail.
  control.FullScreenStart();
  EXPECT_FALSE(control.slideOut) << "no effect during a slide back";
  engine.StepSeconds(0.3);
  EXPECT_TRUE(control.SlideState());
  EXPECT_EQ(top.anchoredPosition, Vec2(0, 800));
  control.FullScreenEnd();
  EXPECT_FALSE(control.slideIn) << "no effect while the controls are shown";
}

TEST_F(SlideFixture, ATouchBringsTheControlsBackAndOtherTweensDoNotCount) {
  control.FullScreenStart();
  engine.StepSeconds(0.4);
  ASSERT_FALSE(control.SlideState());
  float unrelated = 0;
  // Lasts 5 s, so it is still running at each check below. If it counted as a slide, GetMoveEnd()
  // would stay false.
  Tweens::Value<float>(engine, 0, 1, 5, [&](const float& v) { unrelated = v; });
  EXPECT_TRUE(control.GetMoveEnd()) << "only the full-screen tweens count";
  // The middle of the screen, away from both parts: the touch need not hit a control to bring them
  // back.
  InputSystem::Of(engine).Press(0, {540, 960});
  engine.Step(kFrame);
  EXPECT_TRUE(control.slideIn);
  InputSystem::Of(engine).Release(0);
  engine.StepSeconds(0.4);
  EXPECT_TRUE(control.SlideState());
  EXPECT_EQ(bottom.anchoredPosition, Vec2(0, -800));
  // Shows that the other tween did run meanwhile, so the checks above were made against a live
  // one.
  EXPECT_GT(unrelated, 0);
}

// Off, a labelled button fades its plate but keeps its label readable, and on again it has
// the colours it had, however often it is switched; a picture alone fades as a whole.
TEST(SetButtonEnabled, ALabelledButtonFadesItsPlateNotItsLabelAndComesBackAsItWas) {
  Engine engine;
  RectTransform& canvas = test::MakeCanvas(engine);
  Image& plate = test::MakeImage(canvas.gameObject(), "Close", {0, 0}, {360, 120});
  // The plate starts at alpha 0.9 and not 1, so that switching on by simply writing full alpha
  // would fail the comparison below.
  plate.SetColor({0.85f, 0.9f, 1, 0.9f});
  Button& button = plate.gameObject().AddComponent<Button>();
  button.targetGraphic = &plate;
  Text& label = test::MakeRect(plate.gameObject(), "Text", {0, 0}, {300, 100}).gameObject().AddComponent<Text>();
  label.SetColor({0.2f, 0.2f, 0.25f, 1});
  Image& arrow = test::MakeImage(canvas.gameObject(), "Right", {300, 0}, {120, 120});
  Button& picture = arrow.gameObject().AddComponent<Button>();
  picture.targetGraphic = &arrow;

  SetButtonEnabled(button, false);
  SetButtonEnabled(button, false);
  EXPECT_FALSE(button.interactable());
  // 0.9 x 0.35 = 0.315. A second fade on top of the first would give about 0.11, so the second
  // call must start from the remembered colour or do nothing.
  EXPECT_FLOAT_EQ(plate.color().a, 0.9f * 0.35f) << "faded once, not twice";
  EXPECT_GE(label.color().a, 0.75f) << "the label still reads";
  EXPECT_EQ(button.GetComponent<CanvasGroup>(), nullptr) << "no group fades the label with the plate";
  SetButtonEnabled(button, true);
  SetButtonEnabled(button, true);
  EXPECT_TRUE(button.interactable());
  EXPECT_EQ(plate.color(), Color(0.85f, 0.9f, 1, 0.9f));
  EXPECT_EQ(label.color(), Color(0.2f, 0.2f, 0.25f, 1));

  // This button has no text below it, so it is faded through a CanvasGroup that is added to it;
  // the group stays when the button is on again, with alpha 1.
  SetButtonEnabled(picture, false);
  ASSERT_NE(picture.GetComponent<CanvasGroup>(), nullptr);
  EXPECT_FLOAT_EQ(picture.GetComponent<CanvasGroup>()->alpha(), kButtonOffAlpha);
  SetButtonEnabled(picture, true);
  EXPECT_FLOAT_EQ(picture.GetComponent<CanvasGroup>()->alpha(), 1);
}

TEST(UIRootAdjuster, MarginsAndAnchorsForEachKindOfScreen) {
  using A = UIRootAdjuster;
  struct Case {
    A::AdjustType type;
    Vec2 screen;
    Rect safe;
    float top, center, bottom;
  };
  const Vec2 reference(1080, 1920);
  // A safe area is x, y, width and height with y counted up from the bottom. In the first case the
  // bottom margin is 60 / 2000 = 0.03 and the top one (2000 - 60 - 1840) / 2000 = 0.05, which puts
  // the top anchor at 0.95. For CanvasResolution the height beyond the reference is shared by both
  // ends: (2340 - 1920) / 2340 / 2 = 0.0897436.
  const Case cases[] = {
      // Safe area insets 0.05 at the top and 0.03 at the bottom of a tall screen.
      {A::AdjustType::SafeArea, {1000, 2000}, Rect(0, 60, 1000, 1840), 0.95f, 0.5f, 0.03f},
      // Equal insets.
      {A::AdjustType::SafeArea, {1000, 2000}, Rect(0, 100, 1000, 1800), 0.95f, 0.5f, 0.05f},
      // The reference aspect: no margins however the safe area lies.
      {A::AdjustType::SafeArea, {1080, 1920}, Rect(0, 60, 1080, 1800), 1, 0.5f, 0},
      {A::AdjustType::CanvasResolution, {1080, 2340}, Rect(0, 0, 1080, 2340), 0.9102564f, 0.5f, 0.0897436f},
      {A::AdjustType::CanvasResolution, {1080, 1930}, Rect(0, 0, 1080, 1930), 1, 0.5f, 0},  // within the threshold
      {A::AdjustType::Screen, {1080, 2340}, Rect(0, 100, 1080, 2000), 1, 0.5f, 0},
  };
  for (const Case& c : cases) {
    const A::Margins m = A::MarginsFor(c.type, c.screen, c.safe, reference);
    EXPECT_NEAR(A::AnchorHeight(A::Pivot::Top, m), c.top, 1e-5f);
    // The centre stays at 0.5 even when the two margins differ, as in the first case.
    EXPECT_FLOAT_EQ(A::AnchorHeight(A::Pivot::Center, m), c.center);
    EXPECT_NEAR(A::AnchorHeight(A::Pivot::Bottom, m), c.bottom, 1e-5f);
  }
}

TEST(UIRootAdjuster, ARootBecomesALineAcrossTheCanvasAndFollowsTheScreen) {
  Engine engine;
  Screen& screen = Screen::Of(engine);
  // The screen is set up before the canvas and the adjuster exist, so the first step already sees
  // the tall screen.
  screen.SetSize(1000, 2000);
  screen.SetSafeArea(Rect(0, 60, 1000, 1840));
  RectTransform& canvas = test::MakeCanvas(engine);
  // Starts off centre and with a size of its own, so that the zeros and the canvas width checked
  // below must have been written by the adjuster.
  RectTransform& root = test::MakeRect(canvas.gameObject(), "HeaderRoot", {30, 40}, {500, 500});
  auto& adjuster = root.gameObject().AddComponent<UIRootAdjuster>();
  adjuster.pivot = UIRootAdjuster::Pivot::Top;
  adjuster.adjustType = UIRootAdjuster::AdjustType::SafeArea;
  engine.Step(kFrame);
  EXPECT_NEAR(root.anchorMin.y, 0.95f, 1e-5f) << "below the top inset, not the bottom one";
  EXPECT_EQ(root.anchorMin.x, 0.5f);
  EXPECT_EQ(root.anchorMax, root.anchorMin);
  EXPECT_EQ(root.anchoredPosition, Vec2(0, 0));
  EXPECT_FLOAT_EQ(root.sizeDelta.x, canvas.rect().width);
  EXPECT_EQ(root.sizeDelta.y, 0);
  // 1800 of 2000 leaves 200 at the top, a margin of 0.1 and an anchor at 0.9. Nothing is called on
  // the adjuster: it has to notice the change in its own update.
  screen.SetSafeArea(Rect(0, 0, 1000, 1800));  // a deeper notch, nothing at the bottom
  engine.Step(kFrame);
  EXPECT_NEAR(root.anchorMin.y, 0.9f, 1e-5f);

  LogCapture log;
  // Two ways to be misplaced: an object without a RectTransform logs the error, and one with a
  // RectTransform but no canvas scaler above it logs the warning.
  GameObject& loose = engine.scenes().active().CreateObject("NoRect");
  loose.AddComponent<UIRootAdjuster>();
  RectTransform& outside = RectTransform::Require(engine.scenes().active().CreateObject("NoScaler"));
  outside.gameObject().AddComponent<UIRootAdjuster>();
  engine.Step(kFrame);
  EXPECT_TRUE(log.Contains(UIRootAdjuster::kNotUiError));
  EXPECT_TRUE(log.Contains(UIRootAdjuster::kNoScalerWarning));
}

TEST(VibrateController, ShakesAroundItsStartAlongItsAxisAndZeroesTheOther) {
  using Type = VibrateController::VibrateType;
  for (const Type type : {Type::vertical, Type::horizontal}) {
    SCOPED_TRACE(static_cast<int>(type));
    Engine engine;
    RectTransform& canvas = test::MakeCanvas(engine);
    RectTransform& icon = test::MakeRect(canvas.gameObject(), "Icon", {120, 300}, {80, 80});
    auto& vibrate = icon.gameObject().AddComponent<VibrateController>();
    vibrate.vibrateType = type;
    vibrate.vibrateRange = 6;
    // 60 units a second are 1 unit a frame, which makes the path countable: the first frame ends
    // at start - 1.
    vibrate.vibrateSpeed = 60;
    const bool vertical = type == Type::vertical;
    auto along = [&] { return vertical ? icon.localPosition().y : icon.localPosition().x; };
    auto across = [&] { return vertical ? icon.localPosition().x : icon.localPosition().y; };
    const float start = vertical ? 300 : 120;
    engine.Step(kFrame);
    EXPECT_FLOAT_EQ(vibrate.initPosition, start);
    EXPECT_NEAR(along(), start - 1, 1e-3f) << "from where it stands, not from 0";
    float low = 1e9f, high = -1e9f;
    // From start - 6 to start + 6 is 12 frames, and there and back 24, so 120 frames hold about
    // five full swings and both ends are reached.
    for (int frame = 0; frame < 120; ++frame) {
      engine.Step(kFrame);
      low = std::min(low, along());
      high = std::max(high, along());
      // The icon stood at 120 or 300 on this axis, so the 0 shows that the coordinate is
      // overwritten and not kept.
      EXPECT_EQ(across(), 0) << "the other coordinate is set to 0";
    }
    EXPECT_FLOAT_EQ(low, start - 6);
    EXPECT_FLOAT_EQ(high, start + 6);
  }
}

TEST(RenderResize, TheSliderSetsTheTexturesResolutionAndTheFlagsItsQuality) {
  Engine engine;
  RectTransform& canvas = test::MakeCanvas(engine);
  auto& camera = engine.scenes().active().CreateObject("TrimCamera").AddComponent<Camera>();
  RectTransform& view = test::MakeRect(canvas.gameObject(), "View", {0, 0}, {540, 960});
  auto& image = view.gameObject().AddComponent<RawImage>();
  RectTransform& bar = test::MakeRect(canvas.gameObject(), "Slider", {0, -600}, {600, 40});
  auto& slider = bar.gameObject().AddComponent<Slider>();
  auto& resize = canvas.gameObject().AddComponent<RenderResize>();
  // Odd sizes, so that scaling by 0.3 gives fractions: 300.3 and 540.3, which become 300 and 540.
  resize.TextureSize = {1001, 1801};
  resize._trimCamera = &camera;
  resize._ViewTex = &image;
  resize.slider = &slider;
  engine.Step(kFrame);

  ASSERT_NE(resize._trimRenderTex, nullptr);
  // Kept here so that the old texture can still be asked whether it exists after the component has
  // replaced it.
  const RenderTexturePtr first = resize._trimRenderTex;
  EXPECT_EQ(first->width(), 1001);
  EXPECT_EQ(first->height(), 1801);
  EXPECT_EQ(first->depth(), 24);
  EXPECT_FALSE(first->useMipMap);
  EXPECT_EQ(camera.targetTexture, first);
  EXPECT_EQ(image.texture(), first);
  EXPECT_EQ(slider.maxValue(), 1);
  // The slider was given no value by the test: the component sets its range and starts it at full
  // resolution.
  EXPECT_EQ(slider.value(), 1);
  EXPECT_EQ(first->antiAliasing, 1);
  EXPECT_EQ(first->filterMode, FilterMode::Point);

  // A new ratio makes the texture again, each side truncated; the old one is let go.
  slider.SetValue(0.3f);
  engine.Step(kFrame);
  const RenderTexturePtr second = resize._trimRenderTex;
  ASSERT_NE(second, first);
  EXPECT_FALSE(first->IsCreated());
  EXPECT_EQ(second->width(), 300);
  EXPECT_EQ(second->height(), 540);
  EXPECT_EQ(camera.targetTexture, second);
  EXPECT_EQ(image.texture(), second);
  // oldSize holds the ratio the present texture was made for; a slider value that differs from it
  // leads to a new texture.
  EXPECT_FLOAT_EQ(resize.oldSize, 0.3f);

  // The same ratio keeps it; the flags apply on the next frame.
  resize._isAntiAlias = true;
  resize._isBilinear = true;
  engine.Step(kFrame);
  EXPECT_EQ(resize._trimRenderTex, second);
  EXPECT_EQ(second->antiAliasing, 4);
  EXPECT_EQ(second->filterMode, FilterMode::Bilinear);

  // At 0 a texture of one pixel still stands.
  slider.SetValue(0);
  engine.Step(kFrame);
  EXPECT_EQ(resize._trimRenderTex->width(), 1);
  EXPECT_EQ(resize._trimRenderTex->height(), 1);
}

TEST(BatteryCheck, LevelsShowInThreeStepsComparedInDoublePrecision) {
  // The edges depend on the float being widened to double: 0.70f is about 0.69999999, below 0.7,
  // and 0.30f about 0.30000001, above 0.3, so both fall into the middle step. A negative level
  // means that none is known and gives no step.
  const struct {
    float level;
    std::optional<float> step;
  } cases[] = {{1, 1.0f},     {0.71f, 1.0f}, {0.70f, 0.7f}, {0.5f, 0.7f},        {0.30f, 0.7f},
               {0.29f, 0.3f}, {0, 0.3f},     {-1, std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(BatteryCheck::StepFor(c.level), c.step) << c.level;

  Engine engine;
  Battery::Of(engine).SetPort(std::make_unique<FixedBattery>(0.5f));
  RectTransform& canvas = test::MakeCanvas(engine);
  Slider& slider = canvas.gameObject().AddChild("Battery").AddComponent<Slider>();
  // Starts on another step, so that the 0.7 read after the frame must come from the battery level
  // of 0.5.
  slider.SetValue(0.3f);
  canvas.gameObject().AddComponent<BatteryCheck>().slider = &slider;
  engine.Step(kFrame);
  EXPECT_FLOAT_EQ(slider.value(), 0.7f);
  Battery::Of(engine).SetPort(std::make_unique<FixedBattery>(-1));
  // Moved off 0.7 first, so that a component writing its last step again would be noticed.
  slider.SetValue(1);
  engine.Step(kFrame);
  EXPECT_FLOAT_EQ(slider.value(), 1) << "no level: unchanged";
}

TEST(GetDateTime, TheClockShowsTheAppsTime) {
  const DateTime at(2024, 2, 3, 9, 5, 0);
  EXPECT_EQ(GetDateTime::DayText(at), "2024/02/03");
  EXPECT_EQ(GetDateTime::DayOfWeekText(at), "(土)");
  EXPECT_EQ(GetDateTime::TimeText(at), "09:05");
  EXPECT_EQ(GetDateTime::DayOfWeekText(DateTime(2024, 2, 4)), "(日)");
  // Month and day are padded to two digits, the year is not.
  EXPECT_EQ(GetDateTime::DayText(DateTime(987, 12, 31)), "987/12/31") << "the year as it is";

  // 2024-02-03 00:04:59 UTC is 09:04:59 in Japan; a second later the clock turns.
  auto clock = std::make_shared<ManualClock>(1706918699LL * 1000000, 9 * 60);
  Engine engine(clock);
  RectTransform& canvas = test::MakeCanvas(engine);
  auto& label = canvas.gameObject().AddChild("Time").AddComponent<Text>();
  canvas.gameObject().AddComponent<GetDateTime>().timeText = &label;
  // One frame adds 1/60 s to 09:04:59, so the minute has not turned yet; the full second after it
  // carries the clock over.
  engine.Step(kFrame);
  EXPECT_EQ(label.text(), "09:04");
  engine.StepSeconds(1);
  EXPECT_EQ(label.text(), "09:05");
}

TEST(UIContorller, MovesFadesAndColoursItsElement) {
  Engine engine;
  RectTransform& canvas = test::MakeCanvas(engine);
  Image& panel = test::MakeImage(canvas.gameObject(), "Panel", {0, 0}, {400, 200});
  // The text sits on a child of the panel, so ChangeColorText has to look below its own object.
  Text& caption = panel.gameObject().AddChild("Caption").AddComponent<Text>();
  auto& control = panel.gameObject().AddComponent<UIContorller>();
  control.SetPoint(10, 20);
  EXPECT_EQ(panel.rectTransform().anchoredPosition, Vec2(10, 20));
  // Runs from (10, 20) to (110, -80) in 0.5 s while the alpha goes to 0.25; the text colour
  // changes over the same time.
  control.MoveAlpha(0.5f, 110, -80, 0, 0.25f);
  control.ChangeColorText(Color(1, 0, 0, 1), 0.5f);
  engine.StepSeconds(0.25);
  const Vec2 halfway = panel.rectTransform().anchoredPosition;
  // Half way between 10 and 110 is 60. The tolerance of 1 leaves room for the tween being sampled
  // frame by frame.
  EXPECT_NEAR(halfway.x, 60, 1) << "ease-in-out: half way at half time";
  engine.StepSeconds(0.3);
  EXPECT_EQ(panel.rectTransform().anchoredPosition, Vec2(110, -80));
  EXPECT_FLOAT_EQ(panel.color().a, 0.25f);
  EXPECT_EQ(caption.color(), Color(1, 0, 0, 1));

  // With a group present, ChangeAlpha works on the group's alpha instead of the image's colour.
  auto& group = panel.gameObject().AddComponent<CanvasGroup>();
  control.ChangeAlpha(0.5f, 0.2f);
  engine.StepSeconds(0.3);
  EXPECT_FLOAT_EQ(group.alpha(), 0.5f) << "a canvas group fades the whole element";

  LogCapture log;
  // This object has no RectTransform, so Move has nothing to move and logs the reason.
  engine.scenes().active().CreateObject("Loose").AddComponent<UIContorller>().Move(1, 0, 0, 0);
  EXPECT_TRUE(log.Contains(UIContorller::kNoRect));
}

}  // namespace
}  // namespace nk
