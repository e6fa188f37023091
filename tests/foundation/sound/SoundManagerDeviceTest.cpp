// The sound manager through the real output backend (SDL2): into SDL's file-writing
// driver everywhere, and into the machine's own device when it has one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "foundation/sound/SoundManager.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SdlAudioDevice.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "tests/support/SdlFileDriver.h"
#include "tests/support/Stepping.h"

namespace nk {
namespace {

using testing::StepRealTime;

// Plays a shipped effect through the manager on the device and waits (in real time) until
// it has been played out.
void PlayThrough(std::unique_ptr<SdlAudioDevice> opened) {
  Engine engine;
  auto& device = AudioSystem::Of(engine).SetDevice(std::move(opened));
  auto& sound = engine.scenes().active().CreateObject("SoundManager").AddComponent<SoundManager>();
  sound.SetSeVolum(0.3f);
  ASSERT_EQ(sound.PlaySe("SE_005"), 0);
  ASSERT_TRUE(sound.IsSe(0));
  ASSERT_TRUE(StepRealTime(engine, [&] { return !sound.IsSe(0); }, 10)) << "the effect ended";
  EXPECT_GT(device.secondsQueuedTotal(), 0.1);
  // Every frame queues more (silence at least): stop stepping and let the device play out.
  EXPECT_TRUE(testing::WaitReal([&] { return device.queuedSeconds() == 0; }, 5)) << "the device played it";
}

TEST(SoundManagerDevice, PlaysAShippedFileThroughSdlIntoTheFileDriver) {
  test::SdlFileDriver disk;
  {
    std::string error;
    auto device = SdlAudioDevice::Open(&error);
    ASSERT_NE(device, nullptr) << error;
    PlayThrough(std::move(device));
  }
  float peak = 0;
  for (float s : disk.Played()) peak = std::max(peak, std::abs(s));
  EXPECT_GT(peak, 0.01f) << "the effect reached the driver";
  EXPECT_LE(peak, 0.3f + 1e-4f) << "at the effect volume";
}

// On a machine with sound this is heard; without a device (CI) it is skipped.
TEST(SoundManagerDevice, PlaysAShippedFileOnTheMachinesDevice) {
  if (const char* driver = std::getenv("SDL_AUDIODRIVER"); driver && std::string(driver) == "disk")
    GTEST_SKIP() << "the file driver is not a device";
  std::string error;
  auto opened = SdlAudioDevice::Open(&error);
  if (!opened) GTEST_SKIP() << "no audio device: " << error;
  PlayThrough(std::move(opened));
}

}  // namespace
}  // namespace nk
