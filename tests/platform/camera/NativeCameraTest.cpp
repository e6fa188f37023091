/*
 * Checks the camera from plug-in to texture, with a synthetic plug-in in place of real hardware. A
 * delivered frame waits in the hand-off until an engine step starts its conversion, and a later
 * step puts the result into the texture. Tests therefore deliver by hand and count steps: one
 * leaves a conversion in flight, two show the picture. The rest covers what interrupts that path,
 * such as bad frames, pausing, closing and destruction, and how the bridge keeps its device list.
 */
#include "platform/camera/NativeCamera.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/camera/CameraBridge.h"
#include "platform/camera/SyntheticCamera.h"
#include "platform/camera/YUV420ToRGBJob.h"
#include "platform/core/Engine.h"

namespace nk {
namespace {

// An engine whose camera plug-in delivers only when the test says so.
struct CameraEngine {
  // Declare this before any NativeCamera built on it: locals are destroyed in reverse order, so
  // the camera then goes while its engine still exists.
  Engine engine;
  // Not owned: the bridge takes over the plug-in, and this pointer stays usable only while the
  // bridge keeps it.
  SyntheticCameraPlugin* plugin = nullptr;

  explicit CameraEngine(SyntheticCameraPlugin::Options options = {}) {
    options.paced = false;
    auto owned = std::make_unique<SyntheticCameraPlugin>(options);
    plugin = owned.get();
    CameraBridge::Of(engine).SetPort(std::move(owned));
    // Frames wait for the conversion workers, so a test can rely on a number of steps instead of
    // on thread timing.
    engine.SetFramesWaitForWorkers(true);
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine.Step(1.0 / 60);
  }
};

TEST(NativeCamera, AFrameReachesTheTextureInALaterFrameAsTheConversionGivesIt) {
  CameraEngine e;
  NativeCamera camera(e.engine);
  ASSERT_TRUE(camera.Open("0", 36, 64, 30));
  EXPECT_EQ(camera.width(), 64) << "the longer side across, as phone sensors give it";
  EXPECT_EQ(camera.height(), 36);
  ASSERT_TRUE(camera.texture());
  ASSERT_TRUE(camera.texture()->frame());
  EXPECT_EQ(camera.texture()->frame()->pixels()[0], 0) << "black until the first frame";
  camera.Play();
  EXPECT_EQ(e.plugin->DeliverFrame(), 1);
  e.Step();
  EXPECT_TRUE(camera.converting());
  EXPECT_EQ(camera.framesShown(), 0u);
  e.Step();
  EXPECT_EQ(camera.framesShown(), 1u);

  // The picture is the conversion of the frame, rows from the top as the camera saw them.
  std::vector<std::uint8_t> frame;
  // Paints the same picture the plug-in delivered and converts it row by row on this thread,
  // giving the expected colours without the camera's own path.
  SyntheticCameraPlugin::Paint(frame, 64, 36, 64, 32, 0);
  std::vector<ColorRGB24> colors(64 * 36);
  for (int y = 0; y < 36; ++y) YUV420ToRGBJob{frame, colors, 64, 36, 64, 32, 1}.Execute(y);
  const std::span<const std::uint8_t> rgba = camera.texture()->frame()->pixels();
  for (int row : {0, 17, 35})
    for (int x : {0, 31, 63}) {
      // The conversion stores its rows bottom up and the texture top down, so texture row 0 is
      // compared with converted row 35. For x 31 that is colour 64 * 35 + 31 = 2271 against the
      // bytes from 4 * 31 = 124 on; the fourth byte of each pixel is not compared.
      const ColorRGB24& c = colors[static_cast<std::size_t>(64 * (35 - row) + x)];
      const std::size_t at = static_cast<std::size_t>(4 * (64 * row + x));
      EXPECT_EQ((ColorRGB24{rgba[at], rgba[at + 1], rgba[at + 2]}), c) << "x " << x << " row " << row;
    }
}

TEST(NativeCamera, ABadFrameIsDroppedAndTheNextGoodOneShown) {
  CameraEngine e;
  NativeCamera camera(e.engine);
  ASSERT_TRUE(camera.Open("0", 16, 32, 30));
  camera.Play();
  // 512 bytes of Y and 128 of U make 640, while a whole 32 x 16 frame needs 768. DeliverRaw still
  // returns 1, so its count means that the frame reached the camera, not that it was accepted.
  std::vector<std::uint8_t> shortFrame(32 * 16 + 16 * 8);  // the V plane missing
  EXPECT_EQ(e.plugin->DeliverRaw(shortFrame, 32, 16, 1), 1);
  e.Step(3);
  EXPECT_EQ(camera.framesShown(), 0u);
  EXPECT_EQ(camera.badFrames(), 1u);
  e.plugin->DeliverFrame();
  e.Step(2);
  EXPECT_EQ(camera.framesShown(), 1u);
}

TEST(NativeCamera, OnlyTheNewestOfTheFramesThatCameMeanwhileIsConverted) {
  CameraEngine e;
  NativeCamera camera(e.engine);
  ASSERT_TRUE(camera.Open("0", 16, 32, 30));
  camera.Play();
  // No step runs between the deliveries, so each frame replaces the one before it. The later steps
  // show that the four passed over were not queued.
  for (int i = 0; i < 5; ++i) e.plugin->DeliverFrame();
  e.Step(2);
  EXPECT_EQ(camera.framesShown(), 1u);
  e.Step(3);
  EXPECT_EQ(camera.framesShown(), 1u) << "no frame, nothing more";
}

TEST(NativeCamera, OpenPlayAndCloseAsTheStatesAllow) {
  SyntheticCameraPlugin::Options refusing;
  refusing.refuseRequest = true;
  CameraEngine broken(refusing);
  NativeCamera unusable(broken.engine);
  EXPECT_FALSE(unusable.Open("0", 1080, 1920, 30));
  EXPECT_THROW(unusable.Play(), InvalidOperation) << "a second open is tried, then it fails";
  EXPECT_EQ(unusable.state(), NativeCamera::State::Stop);

  CameraEngine e;
  NativeCamera camera(e.engine);
  ASSERT_TRUE(camera.Open("0", 16, 32, 30));
  EXPECT_FALSE(camera.Open()) << "already open";
  EXPECT_THROW(camera.SetDeviceName("1"), InvalidOperation);
  camera.Play();
  camera.Pause();
  EXPECT_EQ(camera.state(), NativeCamera::State::Pause);
  EXPECT_EQ(e.plugin->DeliverFrame(), 0) << "frames stop";
  e.plugin->DeliverFrame();
  camera.Play();
  e.plugin->DeliverFrame();
  e.Step();  // a conversion in flight when the device closes
  camera.Close();
  EXPECT_FALSE(camera.isOpen());
  EXPECT_EQ(camera.width(), 0);
  EXPECT_FALSE(camera.texture());
  EXPECT_EQ(camera.state(), NativeCamera::State::Stop);
  EXPECT_EQ(camera.handOff().bufferIdx(), -1);
  // The name was refused while the camera was open; closing it is what makes the change allowed.
  camera.SetDeviceName("1");
  EXPECT_EQ(camera.deviceName(), "1");
}

TEST(NativeCamera, RotationsAreAddedWithoutReducingThem) {
  SyntheticCameraPlugin::Options turned;
  turned.cameraRotation = 90;
  turned.deviceRotation = 270;
  CameraEngine e(turned);
  NativeCamera camera(e.engine);
  ASSERT_TRUE(camera.Open("0", 16, 32, 30));
  // 90 + 270 stays 360 and does not become 0, so users of the angle must cope with values of a
  // full turn.
  EXPECT_EQ(camera.videoRotationAngle(), 360);
}

TEST(NativeCamera, TheDeviceIsReleasedInTheBackgroundAndPlaysAgainOnReturn) {
  CameraEngine e;
  NativeCamera camera(e.engine);
  ASSERT_TRUE(camera.Open("0", 16, 32, 30));
  camera.Play();
  e.engine.SetPaused(true);
  EXPECT_TRUE(camera.isAppPause());
  EXPECT_EQ(e.plugin->DeliverFrame(), 0) << "released";
  // The camera plays again by itself: the test makes no second call to Open or Play.
  e.engine.SetPaused(false);
  EXPECT_FALSE(camera.isAppPause());
  EXPECT_EQ(e.plugin->DeliverFrame(), 1) << "playing again";
  e.Step(2);
  EXPECT_EQ(camera.framesShown(), 1u);
  EXPECT_EQ(camera.width(), 32) << "the size is kept";
}

TEST(NativeCamera, FramesAfterTheCameraIsGoneAreIgnored) {
  CameraEngine e;
  auto camera = std::make_unique<NativeCamera>(e.engine);
  ASSERT_TRUE(camera->Open("0", 16, 32, 30));
  camera->Play();
  e.plugin->DeliverFrame();
  // One step leaves a conversion under way when the camera is destroyed; the steps at the end let
  // it finish with no camera to receive it.
  e.Step();
  camera.reset();
  EXPECT_EQ(e.plugin->DeliverFrame(), 0);
  // 1024 bytes are more than the 768 the frame needs, so the 0 below comes from the missing camera
  // and not from a short frame.
  std::vector<std::uint8_t> frame(32 * 16 * 2);
  EXPECT_EQ(e.plugin->DeliverRaw(frame, 32, 16, 1), 0);
  e.Step(2);
}

TEST(CameraBridge, AnEmptyDeviceListIsAskedAgainAndAFullOneKept) {
  struct Plugin final : NoCameraPlugin {
    int asked = 0;
    int cameras = 0;
    std::vector<std::string> GetCameraId() override {
      ++asked;
      return std::vector<std::string>(static_cast<std::size_t>(cameras), "cam");
    }
    bool IsFrontFacing(int index) override { return index == 1; }
  };
  Engine engine;
  auto owned = std::make_unique<Plugin>();
  // Taken before the move, since the pointer is empty afterwards while the object lives on in the
  // bridge.
  Plugin& plugin = *owned;
  CameraBridge& bridge = CameraBridge::Of(engine);
  bridge.SetPort(std::move(owned));
  EXPECT_TRUE(bridge.devices().empty());
  EXPECT_TRUE(bridge.devices().empty());
  EXPECT_EQ(plugin.asked, 2);
  plugin.cameras = 2;
  ASSERT_EQ(bridge.devices().size(), 2u);
  EXPECT_TRUE(bridge.devices()[1].isFrontFacing);
  // The list was kept once it held two cameras, so emptying the plug-in changes nothing and the
  // count stays at 3: two empty answers and one full one.
  plugin.cameras = 0;
  EXPECT_EQ(bridge.devices().size(), 2u);
  EXPECT_EQ(plugin.asked, 3);
}

}  // namespace
}  // namespace nk
