/*
 * Checks sound playback without a sound card: sources on game objects feed an audio system whose
 * device here keeps what it is given. A test sets up a source, starts it and steps the engine by
 * hand, so playback time moves in known amounts and does not follow the real clock. Results are
 * read from two sides: the source's own state, and the device's record of starts and mixed
 * samples. The fixture is built anew for each test, so that record begins empty.
 */
#include "platform/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <map>

#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace nk {
namespace {

// One step is exactly 800 device frames (48000 / 60), or 1600 interleaved stereo samples, so
// positions in a block can be worked out by hand.
constexpr double kFrame = 1.0 / 60;
constexpr int kDeviceRate = 48000;

// A clip that holds one value, at 1000 frames per second.
std::shared_ptr<const AudioClip> Constant(std::string name, double seconds, float value = 0.5f) {
  // At this rate one sample lasts a millisecond: 0.51 s gives 510 samples. The cast drops any
  // fraction of a sample.
  return AudioClip::FromSamples(std::move(name), 1000, 1, std::vector<float>(static_cast<std::size_t>(seconds * 1000), value));
}

class AudioTest : public ::testing::Test {
 protected:
  AudioTest()
      : device(AudioSystem::Of(engine).SetDevice(
            std::make_unique<NullAudioDevice>(kDeviceRate, NullAudioDevice::Keep::Everything))) {}

  // Each call makes a new object with its own source, so sources of the same name stay separate.
  // The object's name is what the device records as the source of a start.
  AudioSource& NewSource(std::string name = "source") {
    return engine.scenes().active().CreateObject(std::move(name)).AddComponent<AudioSource>();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Step(kFrame);
  }
  // The left channel of the latest frame's mix, all of whose samples must be alike.
  float LastLevel() const {
    auto block = device.lastBlock();
    EXPECT_FALSE(block.empty());
    // ASSERT macros return void and cannot be used in a function that returns a float, so the
    // empty block is reported above and left here before block[0] is read.
    if (block.empty()) return 0;
    for (float s : block) EXPECT_FLOAT_EQ(s, block[0]);
    return block[0];
  }

  // The engine must stay declared before the device: members are initialised in this order, and
  // the reference comes from the engine's audio system, which takes over the device.
  Engine engine;
  NullAudioDevice& device;
};

// The clip's end falls between two frames: 30 steps reach 0.5 s and 31 reach about 0.517 s, so no
// check hangs on rounding at the exact end.
TEST_F(AudioTest, AClipPlaysForItsLengthAndThenStops) {
  AudioSource& source = NewSource();
  source.SetClip(Constant("tone", 0.51));
  source.Play();
  EXPECT_TRUE(source.isPlaying()) << "playing from the call on";
  EXPECT_DOUBLE_EQ(source.time(), 0);
  Frames(30);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_NEAR(source.time(), 0.5, 1e-9);
  Frames(1);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_DOUBLE_EQ(source.time(), 0) << "the next Play starts from the beginning";
  EXPECT_EQ(source.clip()->name(), "tone") << "the clip stays on the source";
}

TEST_F(AudioTest, ALoopingClipStartsOverUntilLoopIsTurnedOff) {
  AudioSource& source = NewSource();
  source.SetClip(Constant("loop", 0.51));
  source.loop = true;
  source.Play();
  // 40 steps are about 0.667 s, so the time has wrapped once and reads about 0.157 s.
  Frames(40);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_NEAR(source.time(), 40 * kFrame - 0.51, 1e-9);
  source.loop = false;
  // 61 steps in all are about 1.017 s, which is 0.507 s into the second pass and just short of its
  // end; step 62 reaches 0.523 s.
  Frames(21);  // to 0.5 s into the second pass
  EXPECT_TRUE(source.isPlaying());
  Frames(1);
  EXPECT_FALSE(source.isPlaying()) << "the pass under way ends the clip";
}

TEST_F(AudioTest, StartTimeSetBeforePlayOffsetsTheStart) {
  AudioSource& source = NewSource();
  source.SetClip(Constant("tone", 0.51));
  source.SetTime(0.4);
  EXPECT_DOUBLE_EQ(source.time(), 0.4);
  source.Play();
  EXPECT_DOUBLE_EQ(source.time(), 0.4);
  // From 0.4 s only 0.11 s are left: six steps use 0.1 s, and the seventh passes the end.
  Frames(6);
  EXPECT_TRUE(source.isPlaying());
  Frames(1);
  EXPECT_FALSE(source.isPlaying());
  ASSERT_EQ(device.starts().size(), 1u);
  EXPECT_DOUBLE_EQ(device.starts()[0].offset, 0.4);

  source.Play();
  Frames(10);
  source.Play();  // while it plays: from the start again
  EXPECT_DOUBLE_EQ(source.time(), 0);
  source.SetTime(0.25);  // while it plays: a seek
  EXPECT_DOUBLE_EQ(source.time(), 0.25);
  source.Stop();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_DOUBLE_EQ(source.time(), 0);
}

TEST_F(AudioTest, OneShotsPlayOverTheClipWithoutTouchingIt) {
  AudioSource& source = NewSource();
  source.PlayOneShot(Constant("shot", 0.21));
  EXPECT_TRUE(source.isPlaying()) << "a one-shot keeps the source busy";
  EXPECT_EQ(source.clip(), nullptr);
  EXPECT_DOUBLE_EQ(source.time(), 0);
  Frames(12);
  EXPECT_TRUE(source.isPlaying());
  Frames(1);
  EXPECT_FALSE(source.isPlaying());

  // Over a looping clip: the clip goes on when the one-shot ends; Stop ends both.
  source.SetClip(Constant("ring", 0.51));
  source.loop = true;
  source.Play();
  source.PlayOneShot(Constant("shot", 0.21));
  source.PlayOneShot(Constant("shot", 0.21));
  // 13 steps (about 0.217 s) outlast both one-shots, so only the looping clip keeps the source
  // busy. The check after SetClip needs this: a one-shot still sounding would keep isPlaying()
  // true.
  Frames(13);
  EXPECT_TRUE(source.isPlaying());
  source.SetClip(Constant("other", 0.51));
  EXPECT_FALSE(source.isPlaying()) << "another clip stops the source's own playback";
  source.Play();
  source.PlayOneShot(Constant("shot", 0.21));
  source.Stop();
  EXPECT_FALSE(source.isPlaying());
  // Stop() shows on the source at once, but the device gets the silence only with the next block.
  Frames(1);
  EXPECT_EQ(device.lastBlock()[0], 0.0f);
}

TEST_F(AudioTest, ADisabledOrInactiveSourceFallsSilentAndRefusesToPlay) {
  AudioSource& source = NewSource();
  source.SetClip(Constant("tone", 1));
  source.Play();
  source.SetEnabled(false);
  EXPECT_FALSE(source.isPlaying());
  {
    // A refused call does not throw; it leaves the source idle and logs why.
    LogCapture log;
    source.Play();
    source.PlayOneShot(source.clip());
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(log.Contains("disabled or inactive"));
  }
  source.SetEnabled(true);
  // The source must be playing again here, or the check after SetActive(false) would pass on an
  // idle source.
  source.Play();
  source.gameObject().SetActive(false);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, PlayOnAwakePlaysEachTimeTheSourceIsEnabled) {
  GameObject& object = engine.scenes().active().CreateObject("bgm");
  // The object is inactive while the source is added, so the clip and the flag are in place before
  // the source is first enabled.
  object.SetActive(false);
  AudioSource& source = object.AddComponent<AudioSource>();
  source.SetClip(Constant("tone", 1));
  source.playOnAwake = true;
  object.SetActive(true);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_FALSE(NewSource().isPlaying()) << "off by default";
}

TEST_F(AudioTest, TheDeviceRecordsEachStart) {
  AudioSource& source = NewSource("se");
  source.volume = 0.5f;
  source.SetClip(Constant("SE_001", 1));
  source.loop = true;
  // Steps before each start give the two records different times: 0.05 s for the clip and about
  // 0.083 s for the one-shot.
  Frames(3);
  source.Play();
  Frames(2);
  source.mute = true;
  source.PlayOneShot(Constant("SE_007", 0.1), 0.8f);
  ASSERT_EQ(device.starts().size(), 2u);
  const AudioStart& ring = device.starts()[0];
  EXPECT_EQ(ring.clip, "SE_001");
  EXPECT_EQ(ring.source, "se");
  EXPECT_EQ(ring.kind, PlayKind::Clip);
  EXPECT_NEAR(ring.time, 3 * kFrame, 1e-9);
  EXPECT_FLOAT_EQ(ring.volume, 0.5f);
  EXPECT_TRUE(ring.loop);
  EXPECT_FALSE(ring.muted);
  const AudioStart& tick = device.starts()[1];
  EXPECT_EQ(tick.clip, "SE_007");
  EXPECT_EQ(tick.kind, PlayKind::OneShot);
  EXPECT_NEAR(tick.time, 5 * kFrame, 1e-9);
  // The source's volume times the one-shot's scale: 0.5 * 0.8. Mute is recorded apart and does not
  // turn this to 0.
  EXPECT_FLOAT_EQ(tick.volume, 0.4f);
  EXPECT_FALSE(tick.loop);
  EXPECT_TRUE(tick.muted);
}

TEST_F(AudioTest, TheMixSumsSourcesAtTheirVolumesAndClamps) {
  struct Voice {
    float value;
    float volume;
    bool mute;
    float oneShotScale;  // 0: played as the clip
  };
  struct Case {
    const char* what;
    std::vector<Voice> voices;
    float expected;
  };
  // Expected levels are the sum of value * volume * scale, with the volume first held to 0..1 and
  // the sum then held to -1..1. Two voices give 0.5 * 1 + 0.25 * 0.5 = 0.625, the one-shot gives
  // 0.8 * 0.5 * 0.5 = 0.2, and 0.6 + 0.6 is cut to 1.
  const Case cases[] = {
      {"one at full volume", {{0.5f, 1, false, 0}}, 0.5f},
      {"two at their volumes", {{0.5f, 1, false, 0}, {0.25f, 0.5f, false, 0}}, 0.625f},
      {"a muted one is not heard", {{0.5f, 1, false, 0}, {0.5f, 1, true, 0}}, 0.5f},
      {"a volume above 1 counts as 1", {{0.5f, 3, false, 0}}, 0.5f},
      {"a negative volume counts as 0", {{0.5f, -1, false, 0}}, 0.0f},
      {"a one-shot at its scale", {{0.8f, 0.5f, false, 0.5f}}, 0.2f},
      {"the sum is clamped above", {{0.6f, 1, false, 0}, {0.6f, 1, false, 0}}, 1.0f},
      {"and below", {{-0.7f, 1, false, 0}, {-0.7f, 1, false, 0}}, -1.0f},
  };
  for (const Case& c : cases) {
    std::vector<AudioSource*> sources;
    for (const Voice& v : c.voices) {
      AudioSource& source = NewSource();
      source.volume = v.volume;
      source.mute = v.mute;
      if (v.oneShotScale > 0) {
        source.PlayOneShot(Constant("dc", 1, v.value), v.oneShotScale);
      } else {
        source.SetClip(Constant("dc", 1, v.value));
        source.Play();
      }
      sources.push_back(&source);
    }
    Frames(1);
    EXPECT_FLOAT_EQ(LastLevel(), c.expected) << c.what;
    // The clips last 1 s, so without this the voices of one case would still sound in the next.
    // The step after it lets the destruction take effect.
    for (AudioSource* source : sources) source->gameObject().Destroy();
    Frames(1);
  }
}

TEST_F(AudioTest, VolumeAndMuteApplyFromTheNextFrame) {
  AudioSource& source = NewSource();
  source.SetClip(Constant("dc", 1, 0.5f));
  source.Play();
  Frames(1);
  EXPECT_FLOAT_EQ(LastLevel(), 0.5f);
  // The field is read when a frame is mixed, so the next block has 0.5 * 0.5 = 0.25 without a new
  // Play().
  source.volume = 0.5f;
  Frames(1);
  EXPECT_FLOAT_EQ(LastLevel(), 0.25f);
  source.mute = true;
  Frames(1);
  EXPECT_FLOAT_EQ(LastLevel(), 0.0f);
  EXPECT_NEAR(source.time(), 3 * kFrame, 1e-9) << "a muted source plays on";
  EXPECT_FLOAT_EQ(source.outputLevel(), 0.5f) << "the loudness is the clip's, before volume and mute";
  source.Stop();
  EXPECT_FLOAT_EQ(source.outputLevel(), 0.0f);
}

TEST_F(AudioTest, MonoFeedsBothSidesAndStereoKeepsItsSides) {
  AudioSource& stereo = NewSource();
  // Two equal stereo frames, so neither resampling nor the loop's seam changes the level on either
  // side.
  stereo.SetClip(AudioClip::FromSamples("stereo", 1000, 2, {0.25f, -0.5f, 0.25f, -0.5f}));
  stereo.loop = true;
  stereo.Play();
  AudioSource& mono = NewSource();
  mono.SetClip(Constant("mono", 1, 0.125f));
  mono.Play();
  Frames(1);
  auto block = device.lastBlock();
  ASSERT_EQ(block.size(), 2u * 800);
  // The left side is 0.25 + 0.125 and the right side -0.5 + 0.125: the mono clip is added in full
  // to both.
  for (std::size_t i = 0; i < block.size(); i += 2) {
    EXPECT_FLOAT_EQ(block[i], 0.375f);
    EXPECT_FLOAT_EQ(block[i + 1], -0.375f);
  }
}

TEST_F(AudioTest, TheMixFollowsTheClockAtTheDeviceRate) {
  // A ramp at 1000 frames per second, heard at 48000: linear resampling is exact on it.
  std::vector<float> ramp(510);
  // Each sample equals its own time in seconds, so a value in the mix tells which moment of the
  // clip was heard.
  for (std::size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<float>(i) / 1000;
  AudioSource& source = NewSource();
  source.SetClip(AudioClip::FromSamples("ramp", 1000, 1, ramp));
  source.Play();
  Frames(60);
  EXPECT_EQ(device.framesWritten(), kDeviceRate) << "one second of frames for one second of steps";
  auto all = device.samples();
  std::int64_t sounding = 0;
  // Frame 0 is left out because the ramp starts at 0 and would count as silence.
  for (std::size_t frame = 1; frame < all.size() / 2; ++frame) {
    if (all[2 * frame] != 0) ++sounding;
  }
  // The ramp sounds for its length (0.51 s) and is silent after it.
  EXPECT_NEAR(static_cast<double>(sounding), 0.51 * kDeviceRate, 2);
  // For example, frame 480 is 0.01 s in, where the ramp stands at 0.01. The index is doubled to
  // reach the left sample of each stereo pair.
  for (std::size_t frame : {1u, 480u, 12345u, 24000u}) {
    const double t = static_cast<double>(frame) / kDeviceRate;
    EXPECT_NEAR(all[2 * frame], std::min(t * 1000, 509.0) / 1000, 1e-5) << frame;
  }
  // Uneven frame times still add up to whole frames at the device rate.
  for (double dt : {0.01, 0.0333, 0.02, 0.1}) engine.Step(dt);
  // The four steps add up to 0.1633 s, or 7838.4 device frames, of which 7838 are due.
  EXPECT_EQ(device.framesWritten(), kDeviceRate + std::llround(0.1633 * kDeviceRate));
}

// Between its last frame and its first, a looping clip is heard as one signal.
TEST_F(AudioTest, ALoopingClipIsResampledAcrossItsSeam) {
  // One clip frame spans 48 device frames, so the whole loop is 96 long. Holding the last value at
  // the seam, instead of blending towards the first, would give 0.8 at frame 72.
  AudioSource& source = NewSource();
  source.SetClip(AudioClip::FromSamples("seam", 1000, 1, {0.0f, 0.8f}));
  source.loop = true;
  source.Play();
  Frames(1);
  auto block = device.lastBlock();
  // Frame 72 is 1.5 ms in: halfway from the last frame (0.8) back to the first (0).
  EXPECT_NEAR(block[2 * 72], 0.4f, 1e-5);
  EXPECT_NEAR(block[2 * 24], 0.4f, 1e-5);  // 0.5 ms: halfway up
  EXPECT_NEAR(block[2 * 96], 0.0f, 1e-5);  // 2 ms: the start again
}

TEST_F(AudioTest, APlayingClipOutlivesItsCacheEntry) {
  std::map<std::string, std::shared_ptr<const AudioClip>> cache;
  cache["SE_005"] = Constant("SE_005", 0.21);
  cache["vo_01_1011"] = Constant("vo_01_1011", 0.21);
  std::weak_ptr<const AudioClip> shot = cache["SE_005"];
  std::weak_ptr<const AudioClip> voice = cache["vo_01_1011"];
  AudioSource& se = NewSource("se");
  se.PlayOneShot(cache["SE_005"]);
  AudioSource& vo = NewSource("voice");
  vo.SetClip(cache["vo_01_1011"]);
  vo.PlayOneShot(vo.clip());
  cache.clear();  // the cache lets go while both still sound
  // With the cache and the source's clip both gone, only the sounding one-shot still holds the
  // voice, so the checks below test that hold alone.
  vo.SetClip(nullptr);
  EXPECT_FALSE(shot.expired());
  EXPECT_FALSE(voice.expired());
  Frames(1);
  EXPECT_FLOAT_EQ(LastLevel(), 1.0f) << "both are still heard";
  // 13 steps in all, about 0.217 s, go past the 0.21 s of both clips.
  Frames(12);
  EXPECT_FALSE(se.isPlaying());
  EXPECT_TRUE(shot.expired()) << "freed once it has played out";
  EXPECT_TRUE(voice.expired());
}

TEST_F(AudioTest, ADestroyedSourceFallsSilentAndLeavesTheSystem) {
  AudioSystem& system = AudioSystem::Of(engine);
  AudioSource& source = NewSource();
  auto clip = Constant("tone", 1);
  std::weak_ptr<const AudioClip> weak = clip;
  // Moving the pointer leaves this test with no strong reference, so the weak one can expire only
  // when the source and the system have both let go.
  source.SetClip(std::move(clip));
  source.Play();
  EXPECT_EQ(system.sourceCount(), 1u);
  EXPECT_EQ(system.playingCount(), 1u);
  source.gameObject().Destroy();
  Frames(1);
  EXPECT_EQ(system.sourceCount(), 0u);
  EXPECT_TRUE(weak.expired());
  Frames(1);
  EXPECT_FLOAT_EQ(LastLevel(), 0.0f);
}

}  // namespace
}  // namespace nk
