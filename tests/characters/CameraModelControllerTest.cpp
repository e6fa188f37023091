/*
 * Drives CameraModelController through a stepped engine scene and checks the model's scale,
 * position and pose after each input. The fixture creates the model once per test, with the whole
 * visible rectangle as its area, so the limits can be worked out from the camera alone. Pinch
 * amounts and pose changes are sent either straight to the controller or as presses, moves and
 * scrolls through the input system, with frames stepped in between. The placement test does
 * without the fixture: it sets the bounds by hand and calls the correction directly.
 */
#include "characters/CameraModelController.h"

#include <gtest/gtest.h>

#include <memory>

#include "characters/InputModel.h"
#include "characters/InputPinchDisplay.h"
#include "platform/canvas/Camera.h"
#include "platform/canvas/Screen.h"
#include "platform/core/GameObject.h"
#include "platform/input/InputSystem.h"
#include "platform/model2d/LayeredModel.h"
#include "platform/model2d/ModelDrawable.h"
#include "tests/support/CharacterScene.h"

namespace nk {
namespace {

// The companion of the camera screen in the test model's world: the main camera's whole
// view is the camera area.
class CameraModelControllerTest : public ::testing::Test {
 protected:
  // Each test starts with a finished model. CreateModel is a coroutine, so frames are stepped
  // until it reports its end, and the null check comes before any test dereferences model().
  void SetUp() override {
    pinch = &scene.engine.scenes().active().CreateObject("Pinch").AddComponent<InputPinchDisplay>();
    controller = std::make_unique<CameraModelController>(scene.engine);
    // Three poses, so two changes reach the last and the third has to wrap. The pose test expects
    // a cheek value of 0 for the first and 1 for the second.
    data.poses = {{false, 3, 2, 0, 0}, {true, 5, 8, 1, 0.2f}, {false, 7, 1, 1, 0}};
    data.startVoice = "vo_01_9101";
    data.posingVoice = "vo_01_9102";
    // The camera screen's world: 12 units over the screen's height.
    Camera* camera = Camera::Main(scene.engine);
    ASSERT_TRUE(camera);
    camera->orthographicSize = 6;
    camera->gameObject().transform().localPosition = {0, 0, -10};
    // The two opposite screen corners become world points, which makes the area follow the
    // screen's aspect. With the camera centred on the origin and a half-height of 6, it runs from
    // y = -6 to y = 6.
    const Vec2 screen = Screen::Of(scene.engine).size();
    view = Rect::MinMax(camera->ScreenToWorldPoint({0, 0}, screen).xy(), camera->ScreenToWorldPoint(screen, screen).xy());
    bool done = false;
    // The lambda captures nothing and takes all it needs as parameters. Parameters are kept in the
    // coroutine frame, while captures would live in the lambda object, which is gone after this
    // statement although the task is still suspended.
    scene.controller->StartTask([](CameraModelController& c, CameraPersonalData d, Rect v, bool& end) -> Task<void> {
      co_await c.CreateModel("01010201", d, v);
      end = true;
    }(*controller, data, view, done));
    ASSERT_TRUE(scene.Until([&] { return done; }));
    ASSERT_TRUE(model());
    scene.Frames(2);
  }
  GameObject* model() const { return controller->model(); }
  Vec3 position() const { return model()->transform().localPosition; }
  // The screen point of the middle of the model's first touchable drawable.
  Vec2 OnTheModel() {
    for (ModelDrawable* drawable : model()->GetComponent<LayeredModel>()->drawables()) {
      // Drawables that cannot be hit are passed over, since a press on one would not reach the
      // model.
      if (!drawable->raycastable()) continue;
      const Vec2 c = drawable->bounds().center();
      // Drawable bounds are in the model's own unscaled units, so the centre is multiplied by the
      // scale before the position is added. At scale 4 a centre of (0.1, 0.5) lies (0.4, 2) from
      // the model's position.
      const float s = model()->transform().localScale.x;
      const Vec3 world = position() + Vec3{c.x * s, c.y * s, 0};
      return Camera::Main(scene.engine)->WorldToScreenPoint(world, Screen::Of(scene.engine).size());
    }
    // A non-fatal failure, because the fatal ASSERT macros return nothing and cannot be used in a
    // function that returns a value.
    ADD_FAILURE() << "the model has no touchable drawable";
    return {};
  }
  InputSystem& input() { return InputSystem::Of(scene.engine); }

  test::CharacterScene scene;
  InputPinchDisplay* pinch = nullptr;
  // Declared after the scene and therefore destroyed before it, while the engine it was built with
  // still exists.
  std::unique_ptr<CameraModelController> controller;
  CameraPersonalData data;
  Rect view;
};

TEST_F(CameraModelControllerTest, TheModelStartsAtScaleFourOnTheViewsLowerEdgeInItsFirstPose) {
  EXPECT_EQ(model()->transform().localScale, (Vec3{4, 4, 1}));
  const Rect b = controller->modelBounds();
  EXPECT_LE(b.min().y, 0);
  EXPECT_GE(b.max().y, 0) << "the origin is inside the touchable box";
  // modelBounds is unscaled, hence the factor 4. With a lower bound of -0.25 the model would have
  // to stand at y = -5 for its edge to touch -6.
  EXPECT_NEAR(position().y + b.min().y * 4, view.min().y, 1e-4) << "resting on the lower edge";
  EXPECT_GE(position().y + b.center().y * 4, view.min().y) << "its centre above it";
  EXPECT_EQ(controller->poseIndex(), 0);
}

TEST_F(CameraModelControllerTest, PinchesScaleWithinTheLimits) {
  struct Case {
    float from, by, to;
  };
  // The amount is added to the scale and the sum is held between 0.5 and 7.5: 7.3 + 0.5 = 7.8
  // becomes 7.5, 0.6 - 0.5 = 0.1 becomes 0.5, and 4 - 3.5 lands exactly on the lower limit.
  const Case cases[] = {{7.3f, 0.5f, 7.5f}, {0.6f, -0.5f, 0.5f}, {4, 0.5f, 4.5f}, {4, -3.5f, 0.5f}, {2, 6, 7.5f}};
  for (const Case& c : cases) {
    // The scale is set afresh, so no case depends on the one before it.
    model()->transform().localScale = {c.from, c.from, 1};
    controller->OnPinchDisplay(c.by);
    EXPECT_FLOAT_EQ(model()->transform().localScale.x, c.to) << c.from << " by " << c.by;
    EXPECT_FLOAT_EQ(model()->transform().localScale.y, c.to);
    EXPECT_EQ(model()->transform().localScale.z, 1);
  }
}

TEST(CameraModelController, TheModelIsKeptInsideTheCameraArea) {
  Engine engine;
  CameraModelController controller(engine);
  // Before a model exists the scale is the default 4: a box of 0.5 x 1 becomes 2 x 4 around
  // the position, in a view of 10 x 10 from (-5, -5).
  controller.SetCameraBounds(Rect(-5, -5, 10, 10));
  struct Case {
    const char* what;
    Rect box;
    Vec3 in, out;
  };
  // Scaled by 4 this box reaches from 1 left to 1 right of the position, and from 1 below to 3
  // above it, with its centre 1 above. So y = -4 rests it on the bottom at -5 and y = -6 puts its
  // centre there; heights between these two are left alone.
  const Rect box(-0.25f, -0.25f, 0.5f, 1);
  // In the last case the box is 12 wide in a view of 10. At x = 0.5 it spans -5.5 to 6.5, so the
  // left edge asks for +0.5 and the right edge for -1.5, together -1.
  const Case cases[] = {
      {"floating above the bottom comes down onto it", box, {0, 2, 0}, {0, -4, 0}},
      {"its centre below the bottom comes up to it", box, {0, -7, 0}, {0, -6, 0}},
      {"between the two it stays", box, {0, -5.5f, 3}, {0, -5.5f, 3}},
      {"past the left edge", box, {-4.5f, -4, 0}, {-4, -4, 0}},
      {"past the right edge", box, {4.5f, -4, 0}, {4, -4, 0}},
      {"wider than the view: both shifts add", Rect(-1.5f, -0.25f, 3, 1), {0.5f, -4, 0}, {-0.5f, -4, 0}},
  };
  for (const Case& c : cases) {
    controller.SetModelBounds(c.box);
    const Vec3 got = controller.PositionCorrection(c.in);
    EXPECT_FLOAT_EQ(got.x, c.out.x) << c.what;
    EXPECT_FLOAT_EQ(got.y, c.out.y) << c.what;
    EXPECT_EQ(got.z, c.out.z) << c.what;
  }
}

TEST_F(CameraModelControllerTest, TapsStepThroughThePosesAndBeginAgain) {
  EXPECT_EQ(controller->cheekParam(), 0);
  controller->OnChangePose();
  EXPECT_EQ(controller->poseIndex(), 1);
  EXPECT_EQ(controller->cheekParam(), 1);
  controller->OnChangePose();
  EXPECT_EQ(controller->poseIndex(), 2);
  controller->OnChangePose();
  EXPECT_EQ(controller->poseIndex(), 0) << "after the last, the first";
  EXPECT_EQ(controller->cheekParam(), 0);
}

TEST_F(CameraModelControllerTest, AShortPressIsAClickAndALongerOneADrag) {
  const Vec2 at = OnTheModel();
  input().Press(0, at);
  // A frame after each input lets the press, the move and the release be handled as separate
  // steps.
  scene.Frames(1);
  input().Move(0, at + Vec2{5, 0});  // under 0.034 inch
  scene.Frames(1);
  input().Release(0);
  scene.Frames(1);
  EXPECT_EQ(controller->poseIndex(), 1) << "a click changes the pose";
  // Taken after the click, so that only the drag below enters the difference.
  const Vec3 before = position();

  input().Press(0, at);
  scene.Frames(1);
  input().Move(0, at + Vec2{10, 0});
  scene.Frames(1);
  input().Move(0, at + Vec2{40, 0});  // past the threshold: this step's 30 pixels move it
  scene.Frames(1);
  input().Release(0);
  scene.Frames(1);
  EXPECT_EQ(controller->poseIndex(), 1) << "a drag is no click";
  // World units per pixel: the view's height of 12 over the screen's height in pixels. At 1920
  // pixels that is 0.00625, so 30 pixels are 0.1875 units. The first 10 pixels are not part of the
  // expected distance.
  const float unit = 2 * Camera::Main(scene.engine)->orthographicSize / Screen::Of(scene.engine).size().y;
  EXPECT_NEAR(position().x - before.x, 30 * unit, 1e-4);
}

TEST_F(CameraModelControllerTest, ASecondFingerEndsTheDragAndTheWheelScales) {
  const Vec2 at = OnTheModel();
  input().Press(0, at);
  scene.Frames(1);
  input().Press(1, at + Vec2{0, 300});
  scene.Frames(1);
  const Vec3 before = position();
  // Both fingers go 200 pixels to the right, which a drag would show in x, while the gap between
  // them grows from 300 to 500 pixels, which is the pinch.
  input().Move(0, at + Vec2{200, 0});
  input().Move(1, at + Vec2{200, 500});
  scene.Frames(1);
  EXPECT_NEAR(position().x, before.x, 1e-4) << "no drag with two fingers";
  EXPECT_GT(model()->transform().localScale.x, 4) << "the fingers spread: the pinch grows the model";
  input().Release(1);
  scene.Frames(1);
  // One finger is left and moves on, yet the drag does not resume: the gesture had two fingers and
  // has not ended.
  input().Move(0, at + Vec2{400, 0});
  scene.Frames(1);
  EXPECT_NEAR(position().x, before.x, 1e-4) << "ignored until every finger is lifted";
  input().Release(0);
  scene.Frames(1);

  // Read after the pinch, which has already changed it. Being above 4, it leaves room for the
  // wheel step before the lower limit of 0.5 would cut it short.
  const float scale = model()->transform().localScale.x;
  input().Scroll({540, 960}, {0, -60});
  scene.Frames(1);
  const float unit = 2 * Camera::Main(scene.engine)->orthographicSize / Screen::Of(scene.engine).size().y;
  EXPECT_NEAR(model()->transform().localScale.x, scale - 60 * unit, 1e-4) << "the wheel scales down";
}

}  // namespace
}  // namespace nk
