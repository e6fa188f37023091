/*
 * Drives the AR mode of the camera screen against a synthetic camera, from the button's click to
 * the picture behind the screen. The click disables the button at once and begins a task that runs
 * over engine frames, so tests step until it has ended before they look at the result. The outcome
 * shows in four places that must agree: arModePlay, webCam, the view's active state and the
 * button. The last test checks the turning and scaling arithmetic by itself, without an engine.
 */
#include "life_tools/camera/ARMode.h"

#include <gtest/gtest.h>

#include <memory>

#include "life_tools/camera/CameraViewTransform.h"
#include "platform/camera/CameraBridge.h"
#include "platform/camera/SyntheticCamera.h"
#include "platform/canvas/RawImage.h"
#include "tests/support/CanvasFixture.h"

namespace nk {
namespace {

// The engine owns the scene and the camera port, so the raw pointers here are only borrowed and
// hold as long as the engine does. Each test calls Build itself, because the camera options must
// be set before the port is handed over.
class ARModeTest : public ::testing::Test {
 protected:
  void Build(SyntheticCameraPlugin::Options options = {}) {
    // Unpaced, so that a test can hand over a picture itself with DeliverFrame instead of
    // depending on the clock.
    options.paced = false;
    auto owned = std::make_unique<SyntheticCameraPlugin>(options);
    // The pointer has to be taken before the move below, which leaves the unique_ptr empty.
    plugin = owned.get();
    CameraBridge::Of(engine).SetPort(std::move(owned));
    engine.SetFramesWaitForWorkers(true);
    RectTransform& canvas = test::MakeCanvas(engine);
    // The backdrop is made before the view, so the view's sibling index of 0 in the first test
    // shows that starting AR moved it to the back.
    test::MakeRect(canvas.gameObject(), "Backdrop", {0, 0}, {1080, 1920});
    RectTransform& view = RectTransform::CreateChild(canvas.gameObject(), "CameraView0");
    view.StretchToParent();
    view.gameObject().AddComponent<RawImage>();
    button = &test::MakeImage(canvas.gameObject(), "ARButton", {0, 0}, {100, 100}).gameObject().AddComponent<Button>();
    ar = &engine.scenes().active().CreateObject("ARMode").AddComponent<ARMode>();
    // The second view is left null, so every test using this fixture also runs with an unfilled
    // slot.
    ar->cameraView = {&view.gameObject(), nullptr};
    ar->ARButton = button;
    engine.Step(1.0 / 60);
  }
  // Runs frames until the camera task has ended (a watchdog of 120 frames).
  int StepUntilStarted() {
    // At least one frame always runs. The count rises only after a frame that leaves the task
    // running, so a task that ends in its first frame gives 0, and one that never ends stops the
    // loop at 120.
    int frames = 0;
    do engine.Step(1.0 / 60);
    while (ar->starting() && ++frames < 120);
    return frames;
  }
  GameObject& view() { return *ar->cameraView[0]; }

  Engine engine;
  SyntheticCameraPlugin* plugin = nullptr;
  Button* button = nullptr;
  ARMode* ar = nullptr;
};

TEST_F(ARModeTest, TheCameraPictureStandsBehindTheScreenTurnedUpright) {
  Build();
  EXPECT_FALSE(view().activeSelf()) << "hidden until AR starts";
  ar->OnClickARButton();
  StepUntilStarted();
  ASSERT_TRUE(ar->arModePlay);
  EXPECT_FALSE(button->interactable()) << "not while AR runs";
  EXPECT_TRUE(view().activeSelf());
  EXPECT_EQ(view().GetSiblingIndex(), 0) << "drawn behind its siblings";
  ASSERT_TRUE(ar->webCam);
  EXPECT_EQ(view().GetComponent<RawImage>()->texture(), ar->webCam->texture());
  // The phone's sensor gives 1920 x 1080 turned by 90 degrees.
  EXPECT_EQ(view().transform().localRotationZ, -90);
  // The numbers fit together: the view is about 3413 x 1920, and scaled by 0.5625 it becomes 1920
  // x 1080. Turned by a quarter, that is exactly the 1080 x 1920 canvas.
  EXPECT_FLOAT_EQ(view().transform().localScale.x, 1080.0f / 1920);
  const Rect covered = RectTransform::Find(view())->rect();
  EXPECT_FLOAT_EQ(covered.width, 1920.0f * 1920 / 1080) << "covers the screen once turned";
  EXPECT_FLOAT_EQ(covered.height, 1920);
  // One picture is delivered but two frames run. The count must be 1, so the frame without a new
  // picture adds nothing.
  plugin->DeliverFrame();
  engine.Step(1.0 / 60);
  engine.Step(1.0 / 60);
  EXPECT_EQ(ar->webCam->native().framesShown(), 1u);
}

TEST_F(ARModeTest, ARefusedPermissionMakesTheButtonUsableAgainAndChangesNothingElse) {
  Build();
  // Both values are needed: the first is the permission as it stands, the second the answer to
  // asking for it.
  CameraBridge::Of(engine).permission = CameraPermission::Refused;
  CameraBridge::Of(engine).requestAnswer = CameraPermission::Refused;
  ar->OnClickARButton();
  // Checked before any frame runs: the click itself locks the button, so a second click cannot
  // start another task.
  EXPECT_FALSE(button->interactable());
  StepUntilStarted();
  EXPECT_TRUE(button->interactable());
  EXPECT_FALSE(ar->arModePlay);
  EXPECT_FALSE(view().activeSelf());
  EXPECT_FALSE(ar->webCam);

  // A request the user has not answered is waited for 0.5 s of frame time, no longer.
  CameraBridge::Of(engine).requestAnswer.reset();
  ar->OnClickARButton();
  const int frames = StepUntilStarted();
  // Half a second at 60 frames a second is 30 frames. The window leaves room for the frame in
  // which the task starts or notices the end of the wait.
  EXPECT_GE(frames, 29);
  EXPECT_LE(frames, 32);
  EXPECT_TRUE(button->interactable());
}

// Unlike a refusal, having no camera cannot be mended by another click, so the button is not given
// back.
TEST_F(ARModeTest, WithoutCamerasTheButtonStaysDisabledAndAROff) {
  SyntheticCameraPlugin::Options none;
  none.devices = 0;
  Build(none);
  ar->OnClickARButton();
  StepUntilStarted();
  EXPECT_FALSE(button->interactable());
  EXPECT_FALSE(ar->arModePlay);
  EXPECT_FALSE(view().activeSelf());
}

TEST_F(ARModeTest, ASingleCameraStillStarts) {
  SyntheticCameraPlugin::Options one;
  one.devices = 1;
  Build(one);
  ar->OnClickARButton();
  StepUntilStarted();
  EXPECT_TRUE(ar->arModePlay);
}

// Here a device exists but its request is refused. The failed camera must be let go, the view
// hidden again and the button returned for another try.
TEST_F(ARModeTest, ACameraThatCannotPlayHidesTheViewAndOffersTheButtonAgain) {
  SyntheticCameraPlugin::Options refusing;
  refusing.refuseRequest = true;
  Build(refusing);
  ar->OnClickARButton();
  StepUntilStarted();
  EXPECT_FALSE(ar->arModePlay);
  EXPECT_TRUE(button->interactable());
  EXPECT_FALSE(view().activeSelf());
  EXPECT_FALSE(ar->webCam);
}

// Suspending and ending differ in arModePlay. CloseCamera releases the camera but keeps the flag,
// and Init reopens the camera only if the flag is set, while ARModeEnd clears it and frees the
// button.
TEST_F(ARModeTest, SuspendedARStartsAgainAndEndsOff) {
  Build();
  ar->CloseCamera();
  EXPECT_FALSE(ar->arModePlay) << "no open camera: only the views are hidden";
  ar->Init();
  StepUntilStarted();
  EXPECT_FALSE(ar->webCam) << "Init starts nothing while AR is off";

  ar->OnClickARButton();
  StepUntilStarted();
  ar->CloseCamera();
  EXPECT_TRUE(ar->arModePlay) << "suspended";
  EXPECT_FALSE(ar->webCam);
  EXPECT_FALSE(view().activeSelf());
  ar->Init();
  StepUntilStarted();
  EXPECT_TRUE(ar->webCam);
  EXPECT_TRUE(view().activeSelf());
  ar->ARModeEnd();
  EXPECT_FALSE(ar->arModePlay);
  EXPECT_TRUE(button->interactable());
  EXPECT_FALSE(view().activeSelf());
}

TEST(CameraViewTransform, TheViewIsTurnedAndScaledAsTheSensorIsTurned) {
  struct Case {
    const char* what;
    int w, h, angle;
    float parentHeight;
    float rotation;
    Vec3 scale;
  };
  // About 1.78, so the scale 1 / r in the tables is 0.5625.
  const float r = 1920.0f / 1080;
  // The rotation is the negated sensor angle, and the scale shrinks by 1 / r only for 90 and 270
  // degrees. 360 degrees gives rotation 0, not -360. The parent's height is measured against 1920:
  // 960 gives a scale of 2, and 0 gives 1 instead of a division by zero.
  const Case background[] = {
      {"a phone's back sensor", 1920, 1080, 90, 1920, -90, {1 / r, 1 / r, 1}},
      {"turned the other way", 1920, 1080, 270, 1920, -270, {1 / r, 1 / r, 1}},
      {"a webcam, upright", 1280, 720, 0, 1920, 0, {1, 1, 1}},
      {"a sum of 360 is not a quarter turn", 1920, 1080, 360, 1920, 0, {1, 1, 1}},
      {"a shorter parent scales up", 1920, 1080, 0, 960, 0, {2, 2, 1}},
      {"a parent without a height counts as the reference", 1920, 1080, 0, 0, 0, {1, 1, 1}},
  };
  for (const Case& c : background) {
    const CameraViewTransform t = CameraViewTransform::ForBackground(c.w, c.h, c.angle, c.parentHeight);
    EXPECT_EQ(t.rotationZ, c.rotation) << c.what;
    EXPECT_FLOAT_EQ(t.scale.x, c.scale.x) << c.what;
    EXPECT_FLOAT_EQ(t.scale.y, c.scale.y) << c.what;
  }
  // For the second camera the quarter turn changes sign, and the mirroring moves with it: x is
  // negative when the picture is turned, y when it is upright.
  const Case photo[] = {
      {"the first camera", 1920, 1080, 90, 0, -90, {1 / r, 1 / r, 1}},
      {"the second camera is mirrored", 1920, 1080, 90, 0, 90, {-1 / r, 1 / r, 1}},
      {"upright, the second flipped", 1280, 720, 0, 0, 0, {1, -1, 1}},
  };
  // The row's position picks the camera: the first row is camera 0, all later ones camera 1. A new
  // row for the first camera would need this choice changed.
  for (int i = 0; const Case& c : photo) {
    const CameraViewTransform t = CameraViewTransform::ForPhoto(c.w, c.h, c.angle, i++ == 0 ? 0 : 1);
    EXPECT_EQ(t.rotationZ, c.rotation) << c.what;
    EXPECT_FLOAT_EQ(t.scale.x, c.scale.x) << c.what;
    EXPECT_FLOAT_EQ(t.scale.y, c.scale.y) << c.what;
  }
  EXPECT_EQ(CameraViewTransform::AspectOf(0, 1080), 1) << "no division by a missing side";
  EXPECT_FLOAT_EQ(CameraViewTransform::AspectOf(1080, 1920), r);
  // The size keeps the aspect and covers the parent on both sides. At 1.78 the height of 1920 is
  // kept and the width grows to about 3413. At 0.5 that height would give a width of only 960,
  // less than 1080, so the width is kept and the height becomes 2160.
  EXPECT_EQ(CameraViewTransform::EnvelopeSize(r, {1080, 1920}), (Vec2{1920 * r, 1920}));
  EXPECT_EQ(CameraViewTransform::EnvelopeSize(0.5f, {1080, 1920}), (Vec2{1080, 2160}));
  EXPECT_EQ(CameraViewTransform::EnvelopeSize(r, {0, 0}), (Vec2{0, 0}));
}

}  // namespace
}  // namespace nk
