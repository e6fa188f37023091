#include "platform/audio/SdlAudioDevice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/SdlFileDriver.h"
#include "tests/support/Stepping.h"

namespace nk {
namespace {

using test::ScopedEnv;
using testing::StepRealTime;

TEST(SdlAudioDevice, WithoutAnOutputItFailsWithOneLogLine) {
  ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
  LogCapture log;
  std::string error;
  EXPECT_EQ(SdlAudioDevice::Open(&error), nullptr);
  EXPECT_FALSE(error.empty());
  ASSERT_EQ(log.Lines().size(), 1u) << log.Text();
  EXPECT_NE(log.Lines()[0].text.find("no output device"), std::string::npos);
}

// SDL's file-writing driver stands in for a sound card: the whole SDL path runs, and what
// the device played can be read back.
TEST(SdlAudioDevice, PlaysTheMixThroughSdlIntoTheFileDriver) {
  test::SdlFileDriver disk;
  {
    std::string error;
    auto device = SdlAudioDevice::Open(&error);
    ASSERT_NE(device, nullptr) << error;
    EXPECT_EQ(device->driverName(), "disk");
    std::vector<float> tone(static_cast<std::size_t>(device->sampleRate() / 10) * 2, 0.5f);
    device->Write(tone);
    EXPECT_NEAR(device->secondsQueuedTotal(), 0.1, 1e-3);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (device->queuedSeconds() > 0 && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(device->queuedSeconds(), 0) << "the device played the queue";
  }
  // The file holds what the device played: float stereo, the lead silence, then the tone.
  const std::vector<float> played = disk.Played();
  EXPECT_EQ(std::count(played.begin(), played.end(), 0.5f), 2 * 4800);
  ASSERT_FALSE(played.empty());
  EXPECT_EQ(played.front(), 0.0f);
}

// On a machine with sound this is heard; without a device (CI) it is skipped.
TEST(SdlAudioDevice, PlaysAShippedSoundOnTheMachinesDevice) {
  if (const char* driver = std::getenv("SDL_AUDIODRIVER"); driver && std::string(driver) == "disk")
    GTEST_SKIP() << "the file driver is not a device";
  std::string error;
  auto opened = SdlAudioDevice::Open(&error);
  if (!opened) GTEST_SKIP() << "no audio device: " << error;

  Engine engine;
  auto& device = AudioSystem::Of(engine).SetDevice(std::move(opened));
  const auto file = std::filesystem::path(NK_SOURCE_DIR) / "content/resources/Sound/Se/SE_005.ogg";
  auto clip = AudioClip::LoadFile(file, "SE_005", &error);
  ASSERT_TRUE(clip) << error;
  AudioSource& source = engine.scenes().active().CreateObject("se").AddComponent<AudioSource>();
  source.volume = 0.3f;
  source.PlayOneShot(clip);
  ASSERT_TRUE(StepRealTime(engine, [&] { return !source.isPlaying(); }, clip->length() + 5));
  EXPECT_GE(device.secondsQueuedTotal(), clip->length() - 0.05);
  // Every frame queues more (silence at least): stop stepping and let the device play out.
  EXPECT_TRUE(testing::WaitReal([&] { return device.queuedSeconds() == 0; }, 5)) << "the device played it";
}

}  // namespace
}  // namespace nk
