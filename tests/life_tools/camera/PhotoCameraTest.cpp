/*
 * Checks the photo screen's camera: it starts by itself within the first frames, and a button
 * switches between two devices. The synthetic camera's options decide whether there are two
 * devices, one, or one that refuses to play. The picture's placement is split over two objects,
 * the view's parent taking the rotation and the view itself the mirroring, so the tests look at
 * both. webCam is empty whenever no camera could be opened.
 */
#include "life_tools/camera/PhotoCamera.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/camera/CameraBridge.h"
#include "platform/camera/SyntheticCamera.h"
#include "platform/canvas/RawImage.h"
#include "tests/support/CanvasFixture.h"

namespace nk {
namespace {

// Build must run first in each test. It sets the camera port before the component exists, since
// PhotoCamera opens its camera without being asked.
class PhotoCameraTest : public ::testing::Test {
 protected:
  void Build(SyntheticCameraPlugin::Options options = {}) {
    options.paced = false;
    CameraBridge::Of(engine).SetPort(std::make_unique<SyntheticCameraPlugin>(options));
    engine.SetFramesWaitForWorkers(true);
    RectTransform& canvas = test::MakeCanvas(engine);
    RectTransform& area = RectTransform::CreateChild(canvas.gameObject(), "Area");
    area.StretchToParent();
    // The view needs this parent of its own: turn() reaches it through the view, and the rotation
    // is expected there and not on the view.
    RectTransform& turn = RectTransform::CreateChild(area.gameObject(), "Turn");
    turn.StretchToParent();
    RectTransform& view = RectTransform::CreateChild(turn.gameObject(), "View");
    view.gameObject().AddComponent<RawImage>();
    button = &test::MakeRect(canvas.gameObject(), "Switch", {0, 0}, {100, 100}).gameObject();
    photo = &engine.scenes().active().CreateObject("Photo").AddComponent<PhotoCamera>();
    photo->cameraView = &view.gameObject();
    photo->cameraChangeButtonObject = button;
    // The first frame runs unconditionally, as starting() may not be set before it. After that the
    // loop goes on only while the camera is starting, for five frames at most.
    for (int i = 0; i < 5 && (i == 0 || photo->starting()); ++i) engine.Step(1.0 / 60);
  }
  GameObject& turn() { return *photo->cameraView->parent(); }

  Engine engine;
  GameObject* button = nullptr;
  PhotoCamera* photo = nullptr;
};

TEST_F(PhotoCameraTest, TheSwitchGoesBetweenTheTwoCamerasAndMirrorsTheSecond) {
  Build();
  ASSERT_TRUE(photo->webCam);
  EXPECT_TRUE(button->activeSelf());
  EXPECT_EQ(turn().transform().localRotationZ, -90);
  // No frame is stepped after the click: the new camera must be in place, playing and shown by the
  // time the call returns.
  photo->OnButtonChangeCamera();
  EXPECT_EQ(photo->cameraIndex, 1);
  EXPECT_EQ(photo->webCam->deviceName(), "1");
  EXPECT_TRUE(photo->webCam->isPlaying());
  EXPECT_EQ(turn().transform().localRotationZ, 90) << "the second camera turned the other way";
  EXPECT_LT(photo->cameraView->transform().localScale.x, 0) << "and mirrored";
  EXPECT_EQ(photo->cameraView->GetComponent<RawImage>()->texture(), photo->webCam->texture());
  // From the last camera the switch goes round to index 0.
  photo->OnButtonChangeCamera();
  EXPECT_EQ(photo->cameraIndex, 0);
  EXPECT_EQ(photo->webCam->deviceName(), "0");
}

TEST_F(PhotoCameraTest, WithOneCameraTheSwitchIsHidden) {
  SyntheticCameraPlugin::Options one;
  one.devices = 1;
  Build(one);
  EXPECT_FALSE(button->activeSelf());
  EXPECT_TRUE(photo->webCam) << "the one camera still shows";
}

// The request is refused although devices exist, so the switch stays callable with no open camera.
// It must leave webCam empty and not touch a camera that is not there.
TEST_F(PhotoCameraTest, ACameraThatCannotPlayLeavesTheScreenWithoutAPicture) {
  SyntheticCameraPlugin::Options refusing;
  refusing.refuseRequest = true;
  Build(refusing);
  EXPECT_FALSE(photo->webCam);
  EXPECT_FALSE(photo->cameraView->activeSelf());
  photo->OnButtonChangeCamera();  // nothing to switch, and no crash
  EXPECT_FALSE(photo->webCam);
}

}  // namespace
}  // namespace nk
