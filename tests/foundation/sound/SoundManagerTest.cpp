/*
 * Drives the sound manager frame by frame against a device that plays nothing aloud but records
 * which clips were started. A request by name leads to a cached or newly loaded clip, which then
 * starts on a free source of its channel's pool; stepping the engine moves playback, fades and
 * catalog loads forward. The tests therefore ask, step, and look at the sources, the cache entries
 * and the recorded starts. What holds directly after a call, before any step, is often the point
 * of a check, so added or removed frames can change what a test proves.
 */
#include "foundation/sound/SoundManager.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "tests/support/Stepping.h"
#include "tests/support/TempContent.h"
#include "tests/support/TestFiles.h"

namespace nk {
namespace {

using testing::kFrame;
using testing::StepUntil;

// Shipped files, read here as raw bytes to fill temporary catalogs under other names.
const std::filesystem::path kSounds = std::filesystem::path(NK_SOURCE_DIR) / "content/resources/Sound";

// GoogleTest builds a new fixture for each test, so the cache, the source pools and the recorded
// starts begin empty every time.
class SoundManagerTest : public ::testing::Test {
 protected:
  // The device is put in place before the manager exists, so the manager never works with another
  // one.
  SoundManagerTest()
      : device(AudioSystem::Of(engine).SetDevice(
            std::make_unique<NullAudioDevice>(8000, NullAudioDevice::Keep::LastBlock))),
        sound(engine.scenes().active().CreateObject("SoundManager").AddComponent<SoundManager>()) {}

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Step(kFrame);
  }
  // The index counts within one channel's pool: 0 to 1 for music, 0 to 5 for effects and for
  // voices. The same number therefore means a different source in each helper.
  AudioSource& Bgm(int i) const { return *sound.Sources(SoundType::BGM)[static_cast<std::size_t>(i)]; }
  AudioSource& Se(int i) const { return *sound.Sources(SoundType::SE)[static_cast<std::size_t>(i)]; }
  AudioSource& Voice(int i) const { return *sound.Sources(SoundType::Voice)[static_cast<std::size_t>(i)]; }
  // Counts recorded starts, whether or not the clip still sounds. A count that stays at 1 after a
  // second request proves that nothing was restarted.
  std::size_t Starts(std::string_view clip) const {
    std::size_t n = 0;
    for (const AudioStart& s : device.starts()) n += s.clip == clip;
    return n;
  }
  // Returns the first entry of that name, or null when the name is not cached. The tests look it
  // up afresh instead of keeping the pointer, because loads and releases change the list.
  const SoundData* Cached(std::string_view name) const {
    for (const SoundData& d : sound.soundDatas())
      if (d.Name == name) return &d;
    return nullptr;
  }

  // Has to be declared before the two references: members are initialised in declaration order,
  // and both references are obtained through the engine.
  Engine engine;
  NullAudioDevice& device;
  SoundManager& sound;
};

TEST_F(SoundManagerTest, MakesItsFixedPoolsOfSourcesWhenItWakes) {
  EXPECT_EQ(SoundManager::InScene(engine), &sound);
  // The sum of the pools below: 2 for music, 6 for effects and 6 for voices.
  EXPECT_EQ(sound.gameObject().GetComponents<AudioSource>().size(), 14u);
  EXPECT_EQ(sound.Sources(SoundType::BGM).size(), 2u);
  EXPECT_EQ(sound.Sources(SoundType::SE).size(), 6u);
  EXPECT_EQ(sound.Sources(SoundType::Voice).size(), 6u);
  // -1 means that no music track has been started yet.
  EXPECT_EQ(sound.playBgmTrack(), -1);
  EXPECT_EQ(sound.bgmVolume(), 1);
  EXPECT_FALSE(sound.IsPlayingBgm());
  EXPECT_EQ(sound.PlayingBgmName(), "");
}

TEST_F(SoundManagerTest, TheSameMusicIsNotRestartedAndOtherTracksStop) {
  sound.PlayBgm("MERLO_M01");
  ASSERT_TRUE(Bgm(0).isPlaying());
  EXPECT_TRUE(Bgm(0).loop);
  Frames(30);
  // Thirty frames of a sixtieth of a second make about 0.5 s, comfortably above the 0.4 checked
  // next.
  const double reached = Bgm(0).time();
  EXPECT_GT(reached, 0.4);

  // A second track beside it, then the first music asked for again.
  sound.PlayBgm("MERLO_M02", BgmOption::KeepOthers);
  ASSERT_TRUE(Bgm(1).isPlaying());
  EXPECT_EQ(sound.playBgmTrack(), 1);
  // Capturing starts here, so the message must come from the request that follows and not from the
  // two earlier ones.
  LogCapture log;
  sound.PlayBgm("MERLO_M01", BgmOption::StopOthers);
  EXPECT_TRUE(log.Contains("soundmanager.play now playing"));
  EXPECT_FALSE(Bgm(1).isPlaying()) << "another clip stops at once under option 0";
  EXPECT_TRUE(Bgm(0).isPlaying());
  // Exact comparison works because no frame has been stepped since the position was read.
  EXPECT_DOUBLE_EQ(Bgm(0).time(), reached) << "not restarted";
  EXPECT_EQ(Starts("MERLO_M01"), 1u);
  // The track index and the playing name answer different questions. The index remembers the last
  // start (track 1), while the name comes from the music that still sounds (track 0).
  EXPECT_EQ(sound.playBgmTrack(), 1) << "the track index stays with the last start";
  EXPECT_EQ(sound.PlayingBgmName(), "MERLO_M01");

  // The name it reports plays the same music again without a restart.
  sound.PlayBgm(sound.PlayingBgmName());
  EXPECT_EQ(Starts("MERLO_M01"), 1u);
}

TEST_F(SoundManagerTest, SixEffectsSoundAtOnceAndTheSeventhGetsMinusOne) {
  std::vector<int> got;
  for (int i = 0; i < 7; ++i) got.push_back(sound.PlaySe("SE_005"));
  EXPECT_EQ(got, (std::vector<int>{0, 1, 2, 3, 4, 5, -1}));
  EXPECT_EQ(Starts("SE_005"), 6u);
  for (int i = 0; i < 6; ++i) {
    EXPECT_TRUE(sound.IsSe(i));
    EXPECT_EQ(Se(i).clip(), nullptr) << "a one-shot leaves no clip on its source";
  }
  // An index outside the pool is answered with false, so the -1 that PlaySe returns can be passed
  // straight on to IsSe.
  EXPECT_FALSE(sound.IsSe(6));
  EXPECT_FALSE(sound.IsSe(-1));
  ASSERT_NE(Cached("SE_005"), nullptr);
  EXPECT_EQ(Cached("SE_005")->refcount, 1) << "one load, reused six times";
}

// The channel is fixed by whoever loads a name first, not by the method that plays it later.
// PlaySe may therefore start a voice or music source, with that channel's volume and loop setting.
TEST_F(SoundManagerTest, AClipKeepsTheChannelOfItsFirstLoad) {
  sound.SetVolume(0.25f, 0.5f, 0.75f);
  sound.PlayVoice("vo_01_1007");
  ASSERT_NE(sound.GetAudioSource(), nullptr);
  sound.StopVoiceAll();
  EXPECT_EQ(sound.GetAudioSource(), nullptr);

  EXPECT_EQ(sound.PlaySe("vo_01_1007"), 0) << "the voice source's index";
  // The 0 returned above counts in the voice pool. IsSe looks at the effect pool, where source 0
  // is idle, so an index from PlaySe says nothing to IsSe for such a clip.
  EXPECT_FALSE(sound.IsSe(0));
  ASSERT_NE(sound.GetAudioSource(), nullptr);
  EXPECT_FLOAT_EQ(sound.GetAudioSource()->volume, 0.75f) << "at the voice volume";
  EXPECT_TRUE(sound.IsVoice("vo_01_1007"));
  EXPECT_EQ(Cached("vo_01_1007")->SoundType, SoundType::Voice);
  EXPECT_EQ(Cached("vo_01_1007")->Type, 2);

  // And music preloaded first stays music when an effect asks for it.
  Task<void> preload = sound.PreLoadBgm({"MERLO_M12"});
  // The preload is finished when Start returns, with no frame stepped, so the clip is already
  // cached as music when the effect call asks for it.
  engine.tasks().Start(std::move(preload), "preload");
  EXPECT_EQ(sound.PlaySe("MERLO_M12"), 0);
  EXPECT_TRUE(Bgm(0).isPlaying());
  EXPECT_FLOAT_EQ(Bgm(0).volume, 0.25f);
  EXPECT_TRUE(Bgm(0).loop);
}

TEST_F(SoundManagerTest, StopSeByNameStopsTheLoopingEffectButNotAOneShot) {
  EXPECT_EQ(sound.PlaySe("SE_001", 0, Looping::On), 0);
  EXPECT_EQ(sound.PlaySe("SE_001"), 1);
  // A looping effect sits on its source as the source's clip, while a one-shot leaves none there.
  // Stopping by name reaches the first kind only.
  EXPECT_EQ(Se(0).clip()->name(), "SE_001");
  EXPECT_TRUE(Se(0).loop);
  EXPECT_TRUE(sound.IsSe("SE_001"));
  sound.StopSe("SE_001");
  EXPECT_FALSE(sound.IsSe(0));
  EXPECT_TRUE(sound.IsSe(1)) << "the one-shot runs to its end";
  sound.StopSe("SE_404");  // not cached: nothing
  EXPECT_FALSE(sound.IsSe("SE_404"));

  // The same split by the loop flag, and by index.
  sound.PlaySe("SE_001", 0, Looping::On);
  // The loop has started again on source 0, which the stop by name had freed, while the one-shot
  // from before still sounds on source 1.
  sound.StopLoopSeAll();
  EXPECT_FALSE(sound.IsSe(0));
  EXPECT_TRUE(sound.IsSe(1));
  // Stopping by index ends a one-shot too, unlike stopping by name or by the loop flag.
  sound.StopSe(1);
  EXPECT_FALSE(sound.IsSe(1));
  sound.PlaySe("SE_005");
  sound.PlaySe("SE_005");
  sound.StopSeAll();
  EXPECT_FALSE(sound.IsSe(0) || sound.IsSe(1));
}

TEST_F(SoundManagerTest, AFadeOutLowersTheMusicLinearlyOverSteppedFramesThenStopsIt) {
  sound.SetBgmVolum(0.5f);
  sound.PlayBgm("MERLO_M01");
  Frames(1);
  sound.StopBgm(BgmStop::FadeOut, 0.2f);
  EXPECT_TRUE(sound.isFadeOn());
  // Float steps as the manager adds them, so the expected values are exact.
  float elapsed = 0;
  int frames = 0;
  // The limit of 30 frames keeps a fade that never ends from hanging the test.
  while (Bgm(0).isPlaying() && frames < 30) {
    Frames(1);
    ++frames;
    elapsed += static_cast<float>(kFrame);
    // On the frame that ends the fade the source is stopped, so its volume is no longer compared
    // with the line.
    if (!Bgm(0).isPlaying()) break;
    // Halfway, after 6 frames, elapsed is 0.1: (1 - 0.1 / 0.2) * 0.5 gives 0.25, half of the music
    // volume set above.
    EXPECT_NEAR(Bgm(0).volume, (1 - elapsed / 0.2f) * 0.5f, 1e-6) << "frame " << frames;
  }
  EXPECT_FALSE(Bgm(0).isPlaying());
  // 0.2 s at 60 frames a second is 12 frames. Rounding in the summed floats can leave the total
  // just short of 0.2, which costs a thirteenth.
  EXPECT_GE(frames, 12);
  EXPECT_LE(frames, 13);
  EXPECT_FALSE(sound.isFadeOn());

  // A fade of no length stops the music on the next frame.
  sound.PlayBgm("MERLO_M01");
  // With a length of 0 the call itself leaves the music playing; the stop belongs to the next
  // step.
  sound.StopBgm(BgmStop::FadeOut, 0);
  EXPECT_TRUE(Bgm(0).isPlaying());
  Frames(1);
  EXPECT_FALSE(Bgm(0).isPlaying());
}

TEST_F(SoundManagerTest, PlayBgmDuringAFadeOutStopsTheFadeWhereItIs) {
  sound.PlayBgm("MERLO_M01");
  sound.StopBgm(BgmStop::FadeOut, 1.0f);
  Frames(30);
  const float reached = Bgm(0).volume;
  // Thirty frames are half of the one-second fade, so the volume has come down from 1 to about
  // 0.5.
  EXPECT_NEAR(reached, 0.5f, 0.02f);
  sound.PlayBgm("MERLO_M01");
  EXPECT_FALSE(sound.isFadeOn());
  // Sixty frames are more than the half second the fade had left. Had it still been running, the
  // music would have stopped by now.
  Frames(60);
  EXPECT_TRUE(Bgm(0).isPlaying());
  // Asking for the same clip cancels the fade but does not put the volume back to the channel's
  // setting.
  EXPECT_FLOAT_EQ(Bgm(0).volume, reached) << "the same clip plays on at the volume reached";
}

TEST_F(SoundManagerTest, ACrossFadeMovesTheVolumeFromTheOldTrackToTheNew) {
  sound.SetBgmVolum(0.8f);
  sound.PlayBgm("MERLO_M01");
  sound.PlayBgm("MERLO_M02", BgmOption::CrossFade, 1.0f);
  ASSERT_TRUE(sound.isCrossFade());
  ASSERT_EQ(sound.playBgmTrack(), 1);
  float elapsed = 0;
  for (int frame = 1; frame <= 30; ++frame) {
    Frames(1);
    elapsed += static_cast<float>(kFrame);
    const float t = elapsed / 1.0f;
    // The two volumes always add up to the music volume of 0.8. At frame 30, t is 0.5 and both
    // tracks stand at 0.4.
    EXPECT_NEAR(Bgm(0).volume, (1 - t) * 0.8f, 1e-6);
    EXPECT_NEAR(Bgm(1).volume, t * 0.8f, 1e-6);
  }
  // About 30 frames of the fade remain, so 40 leave some room.
  ASSERT_TRUE(StepUntil(engine, [&] { return !sound.isCrossFade(); }, 40));
  EXPECT_FALSE(Bgm(0).isPlaying()) << "the old track stops when the fade is over";
  EXPECT_TRUE(Bgm(1).isPlaying());
  EXPECT_FLOAT_EQ(Bgm(1).volume, 0.8f);
  EXPECT_TRUE(sound.IsPlayingBgm());
}

TEST_F(SoundManagerTest, AFadeWhoseTrackWasStoppedOtherwiseEndsSoSoundChangeGoesOn) {
  sound.PlayBgm("MERLO_M01");
  sound.StopBgm(BgmStop::FadeOut, 1.0f);
  Frames(5);
  // Only 5 of about 60 fade frames have passed, so the manager's fade is still on when its source
  // falls silent.
  Bgm(0).Stop();  // by other means: not through the manager's fade
  bool changed = false;
  // The manager and the flag are parameters, not captures. A coroutine keeps its parameters in its
  // own frame, whereas captures live in the lambda object and are gone when that is.
  auto change = [](SoundManager& s, bool& done) -> Task<void> {
    co_await s.SoundChange("MERLO_M02");
    done = true;
  };
  engine.tasks().Start(change(sound, changed), "change");
  // Some 55 frames of the fade would be left, so success within 10 shows that it ended early and
  // did not simply run out. Otherwise SoundChange would be held up by a fade with nothing to
  // lower.
  ASSERT_TRUE(StepUntil(engine, [&] { return changed; }, 10)) << "the fade ended with its track";
  EXPECT_FALSE(sound.isFadeOn());
  EXPECT_EQ(sound.PlayingBgmName(), "MERLO_M02");
}

TEST_F(SoundManagerTest, SoundChangeLeavesPlayingMusicAndWaitsForAFadeBeforeANewOne) {
  sound.PlayBgm("MERLO_M01");
  bool done = false;
  // The name is taken by value, so the coroutine owns it while it waits for the fade; a reference
  // to the caller's temporary string would dangle.
  auto change = [](SoundManager& s, std::string name, bool& flag) -> Task<void> {
    co_await s.SoundChange(std::move(name));
    flag = true;
  };
  engine.tasks().Start(change(sound, "MERLO_M01", done), "same");
  EXPECT_TRUE(done) << "the same music: nothing to wait for";
  EXPECT_EQ(Starts("MERLO_M01"), 1u);

  sound.StopBgm(BgmStop::FadeOut, 0.2f);
  done = false;
  engine.tasks().Start(change(sound, "MERLO_M02", done), "new");
  EXPECT_FALSE(done);
  // Five of the fade's roughly 12 frames: the old music is still going down, so the new one must
  // not have started.
  Frames(5);
  EXPECT_EQ(Starts("MERLO_M02"), 0u) << "not while the fade runs";
  ASSERT_TRUE(StepUntil(engine, [&] { return done; }, 20));
  EXPECT_EQ(sound.PlayingBgmName(), "MERLO_M02");
  // The fade had lowered this same source towards 0. New music has to begin at the full channel
  // volume again.
  EXPECT_FLOAT_EQ(Bgm(0).volume, 1);
}

TEST_F(SoundManagerTest, ReleaseKeepsAPlayingVoiceAndLeavesARunningOneShotItsClip) {
  engine.tasks().Start(sound.PreLoadBgm({"MERLO_M12"}), "preload");
  sound.PlayVoice("vo_02_1011");
  // The second voice takes another source but the same cache entry, so three names make three
  // entries below.
  sound.PlayVoice("vo_02_1011");  // refcount stays 1: cached
  EXPECT_EQ(sound.PlaySe("SE_005"), 0);
  ASSERT_EQ(sound.soundDatas().size(), 3u);
  // Held weakly, so that the test does not itself keep the clip alive and expired() tells whether
  // anyone else does.
  std::weak_ptr<const AudioClip> oneShot = Cached("SE_005")->Clip;

  LogCapture log;
  sound.ReleaseSound();
  ASSERT_EQ(sound.soundDatas().size(), 1u);
  EXPECT_EQ(sound.soundDatas()[0].Name, "vo_02_1011");
  // The release took the count from 1 to 0, yet the entry stays because its voice is playing. A
  // count of 0 alone does not mean that an entry is gone.
  EXPECT_EQ(sound.soundDatas()[0].refcount, 0);
  EXPECT_TRUE(log.Contains("MERLO_M12"));
  EXPECT_TRUE(log.Contains("SE_005"));

  // The effect is dropped from the cache, but the mixer's voice still holds its clip and
  // plays it to the end.
  EXPECT_FALSE(oneShot.expired());
  EXPECT_TRUE(sound.IsSe(0));
  Frames(3);
  EXPECT_GT(device.peak(), 0);
  ASSERT_TRUE(StepUntil(engine, [&] { return !sound.IsSe(0); }, 300));
  // One more step after the effect has ended, so that the last holder lets go of the clip.
  Frames(1);
  EXPECT_TRUE(oneShot.expired()) << "freed once nothing plays it";

  // A dropped name loads again on its next use.
  EXPECT_EQ(sound.PlaySe("SE_005"), 0);
  EXPECT_NE(Cached("SE_005"), nullptr);
}

TEST_F(SoundManagerTest, VoiceQueriesFollowWhatPlays) {
  EXPECT_EQ(sound.GetAudioLength(), 0);
  EXPECT_FALSE(sound.IsVoice("vo_03_1007")) << "not cached";
  // Gives a source even while everything is silent, unlike GetAudioSource, which is null unless a
  // voice plays.
  EXPECT_EQ(sound.GetVoiceAudioSource(), &Voice(0));
  sound.PlayVoice("vo_03_1007");
  ASSERT_EQ(sound.GetAudioSource(), &Voice(0));
  const float length = sound.GetAudioLength();
  EXPECT_GT(length, 0.1f);
  EXPECT_TRUE(sound.IsVoice("vo_03_1007"));
  // The limit follows the clip: its length in seconds times 60 frames, plus 10 to spare. A clip of
  // 1.5 s gets 100 frames.
  ASSERT_TRUE(StepUntil(engine, [&] { return !sound.IsVoice("vo_03_1007"); },
                        static_cast<int>(length * 60) + 10));
  EXPECT_EQ(Voice(0).clip()->name(), "vo_03_1007") << "the clip stays on the source";
  EXPECT_EQ(sound.GetAudioSource(), nullptr);
  EXPECT_EQ(sound.GetAudioLength(), 0);

  // A split voice calls back after its play step, also when every voice source is busy.
  int calls = 0;
  // Six voices fill the pool, so the split voice finds no free source. Its callback still runs,
  // before the call returns, which lets a caller waiting for it go on.
  for (int i = 0; i < 6; ++i) sound.PlayVoice("vo_03_1011");
  sound.PlaySplitVoice("vo_03_1013", [&] { ++calls; });
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(sound.IsVoice("vo_03_1013"));
  sound.PlaySplitVoice("vo_03_9999", [&] { ++calls; });
  EXPECT_EQ(calls, 1) << "a name found nowhere never calls back";
}

TEST_F(SoundManagerTest, VolumesAndMuteApplyAtOnceToTheirChannel) {
  sound.PlayBgm("MERLO_M01");
  sound.PlaySe("SE_001", 0, Looping::On);
  sound.PlayVoice("vo_04_1007");
  sound.SetVolume(0.25f, 0.5f, 1);
  EXPECT_FLOAT_EQ(Bgm(0).volume, 0.25f);
  // Idle sources are set as well, here the second music track and the last effect source, so a
  // later start needs no further volume change.
  EXPECT_FLOAT_EQ(Bgm(1).volume, 0.25f);
  EXPECT_FLOAT_EQ(Se(5).volume, 0.5f);
  EXPECT_FLOAT_EQ(Voice(3).volume, 1);
  sound.SetSeVolum(0.1f);
  EXPECT_FLOAT_EQ(Se(0).volume, 0.1f);
  EXPECT_EQ(sound.seVolume(), 0.1f);

  // Mute is kept apart from the volume and can be set for one channel without touching the others.
  sound.SetMuteModePart(SoundType::SE, Mute::On);
  EXPECT_TRUE(Se(0).mute);
  EXPECT_FALSE(Bgm(0).mute);
  sound.SetMuteModeAll(Mute::On);
  for (SoundType type : {SoundType::BGM, SoundType::SE, SoundType::Voice})
    for (const auto& source : sound.Sources(type)) EXPECT_TRUE(source->mute);
  sound.SetMuteModeAll(Mute::Off);
  EXPECT_FALSE(Voice(0).mute);
}

TEST_F(SoundManagerTest, StopBgmBeforeAnyMusicWarnsAndDoesNothing) {
  LogCapture log;
  sound.StopBgm(BgmStop::FadeOut, 0.2f);
  EXPECT_TRUE(log.Contains(SoundManager::kStopWithoutBgm));
  EXPECT_FALSE(sound.isFadeOn());
  // Once music has been started and stopped, a further stop is quiet. Only a stop before the first
  // music gives the warning.
  sound.PlayBgm("MERLO_M01");
  sound.StopBgm();
  log.Clear();
  sound.StopBgm(BgmStop::FadeOut, 0.2f);
  EXPECT_FALSE(log.Contains(SoundManager::kStopWithoutBgm)) << "after music stopped: nothing, quietly";
  EXPECT_FALSE(sound.isFadeOn());
}

TEST_F(SoundManagerTest, ANameInTheCatalogIsLoadedFromItAndStartsLater) {
  test::TempContent content;
  content.AddBytes("SE_CATALOG", testing::ReadFileBytes(kSounds / "Se/SE_005.ogg"), {"default"});
  content.Install(engine);
  // The same -1 as for a full pool or an unknown name, but here the effect does start some frames
  // later. The return value alone does not tell these cases apart.
  EXPECT_EQ(sound.PlaySe("SE_CATALOG"), -1) << "still loading";
  EXPECT_EQ(Starts("SE_CATALOG"), 0u);
  ASSERT_TRUE(StepUntil(engine, [&] { return Starts("SE_CATALOG") == 1; }, 10));
  EXPECT_TRUE(sound.IsSe(0));
  ASSERT_NE(Cached("SE_CATALOG"), nullptr);
  EXPECT_TRUE(Cached("SE_CATALOG")->isCatalogAsset);

  // Two requests for the same uncached name both load it; lookups use the first entry.
  content.AddBytes("VO_CATALOG", testing::ReadFileBytes(kSounds / "Voice/vo_05_1007.ogg"), {"default"});
  content.Install(engine);
  sound.PlayVoice("VO_CATALOG");
  // The first load has not reached the cache yet, so this request finds nothing there and starts a
  // load of its own. Both then play, which gives two starts and two entries.
  sound.PlayVoice("VO_CATALOG");
  Frames(3);
  EXPECT_EQ(Starts("VO_CATALOG"), 2u);
  int entries = 0;
  for (const SoundData& d : sound.soundDatas()) entries += d.Name == "VO_CATALOG";
  EXPECT_EQ(entries, 2);

  // An asset that is no sound ends without effect.
  content.Add("SE_BROKEN", "not a sound", test::Cipher::Plain, {"default"});
  content.Install(engine);
  LogCapture log;
  sound.PlaySe("SE_BROKEN");
  Frames(3);
  // Bytes that cannot be decoded leave no entry behind; the log message with the name is the only
  // trace.
  EXPECT_EQ(Cached("SE_BROKEN"), nullptr);
  EXPECT_TRUE(log.Contains("SE_BROKEN"));
}

// A line whose voice still loads when the voices are stopped for the next line is never
// started: the next line speaks alone, and the replaced one is not begun and cut.
TEST_F(SoundManagerTest, AVoiceStoppedWhileItLoadsIsNeverStarted) {
  test::TempContent content;
  content.AddBytes("VO_GREETING", testing::ReadFileBytes(kSounds / "Voice/vo_05_1007.ogg"), {"default"});
  content.Install(engine);
  struct Case {
    const char* how;
    bool split;
  };
  for (const Case c : {Case{"a voice", false}, Case{"a split voice", true}}) {
    SCOPED_TRACE(c.how);
    device.ClearStarts();
    // Drops the clip cached in the first round. Otherwise the second round would find it in the
    // cache, start it at once, and never be in the loading state under test.
    sound.ReleaseSound();
    bool calledBack = false;
    if (c.split) {
      sound.PlaySplitVoice("VO_GREETING", [&] { calledBack = true; });
    } else {
      sound.PlayVoice("VO_GREETING");
    }
    ASSERT_EQ(Starts("VO_GREETING"), 0u) << "still loading";
    sound.StopVoiceAll();
    sound.PlayVoice("vo_02_1011");
    // The stop cancels the start, not the load: the clip still arrives in the cache.
    ASSERT_TRUE(StepUntil(engine, [&] { return Cached("VO_GREETING") != nullptr; }, 30)) << "loaded all the same";
    Frames(3);
    EXPECT_EQ(Starts("VO_GREETING"), 0u);
    EXPECT_FALSE(calledBack);
    EXPECT_TRUE(sound.IsVoice("vo_02_1011"));
    EXPECT_FALSE(sound.IsVoice("VO_GREETING"));
  }
  // Asked for after the stop, it plays once loaded.
  sound.StopVoiceAll();
  // The stop applies to requests made before it, so this new one is free to start.
  sound.PlayVoice("VO_GREETING");
  ASSERT_TRUE(StepUntil(engine, [&] { return Starts("VO_GREETING") == 1; }, 30));
}

// Music and voices decoded ahead: on workers, not inside the call; a play while the decode
// runs waits for it rather than decoding again, and starts once it has ended; a name found
// nowhere, or no plain name, is dropped with a warning and never cached.
TEST_F(SoundManagerTest, DecodeAheadDecodesOnWorkersAndAPlayMeanwhileWaitsForIt) {
  // Steps wait for the workers, so the frame limits below do not depend on how fast the decoding
  // threads run.
  engine.SetFramesWaitForWorkers(true);
  bool ended = false;
  auto run = [](SoundManager& s, bool& done) -> Task<void> {
    // Two names that exist, one that does not, and one with a path in it. The last two must not
    // keep the first two from being decoded.
    co_await s.DecodeAhead(SoundType::BGM, {"MERLO_M02", "MERLO_M01", "MERLO_M404", "../Bgm/MERLO_M01"});
    done = true;
  };
  LogCapture log;
  engine.tasks().Start(run(sound, ended), "ahead");
  EXPECT_FALSE(ended);
  EXPECT_TRUE(sound.IsDecoding("MERLO_M02"));
  EXPECT_EQ(Cached("MERLO_M02"), nullptr) << "decoded on a worker, not inside the call";
  sound.PlayBgm("MERLO_M02");
  EXPECT_FALSE(Bgm(0).isPlaying()) << "waits for the decode under way";
  ASSERT_TRUE(StepUntil(engine, [&] { return ended; }, 10));
  // A short limit: the waiting play has to start right after the decode ends.
  ASSERT_TRUE(StepUntil(engine, [&] { return Bgm(0).isPlaying(); }, 3));
  EXPECT_EQ(sound.PlayingBgmName(), "MERLO_M02");
  EXPECT_EQ(Starts("MERLO_M02"), 1u);
  int entries = 0;
  for (const SoundData& d : sound.soundDatas()) entries += d.Name == "MERLO_M02";
  EXPECT_EQ(entries, 1) << "decoded once";
  ASSERT_NE(Cached("MERLO_M01"), nullptr);
  EXPECT_EQ(Cached("MERLO_M01")->SoundType, SoundType::BGM);
  EXPECT_EQ(Cached("MERLO_M404"), nullptr);
  EXPECT_TRUE(log.Contains("MERLO_M404"));
  EXPECT_TRUE(log.Contains("not a plain file name"));
  // Just the two names that could be decoded; the refused ones leave no empty entries.
  EXPECT_EQ(sound.soundDatas().size(), 2u);

  // What is cached already is counted once more and decoded again never.
  bool again = false;
  engine.tasks().Start(run(sound, again), "again");
  EXPECT_FALSE(sound.IsDecoding("MERLO_M01"));
  // One count from the first decode and one from this request. The count goes up inside the call,
  // with no worker involved.
  EXPECT_EQ(Cached("MERLO_M01")->refcount, 2);
  ASSERT_TRUE(StepUntil(engine, [&] { return again; }, 10));
  EXPECT_EQ(sound.soundDatas().size(), 2u);
}

TEST_F(SoundManagerTest, NamesThatAreNoPlainFileNameAreNotFound) {
  // Some of these would lead to a real file if joined to the sound folder: from Se, "../Se/SE_005"
  // comes back to the shipped effect. The refusal therefore rests on the form of the name and not
  // on a file being absent.
  const char* names[] = {"../Se/SE_005", "../../Sound/Se/SE_005", "/etc/passwd", "Se/../SE_005", "", ".", "..",
                         "SE_005\\x", "sub/SE_005"};
  for (const char* name : names) {
    LogCapture log;
    bool called = false;
    // The same name goes through LoadSound and the three play calls, since each of them takes
    // names from outside and has to refuse it.
    engine.tasks().Start(sound.LoadSound(SoundType::SE, name, [&] { called = true; }), "load");
    sound.PlayVoice(name);
    sound.PlayBgm(name);
    EXPECT_EQ(sound.PlaySe(name), -1) << name;
    // Gives a load that was wrongly begun time to show up as an entry, a start or a callback.
    Frames(2);
    EXPECT_FALSE(called) << name;
    EXPECT_TRUE(sound.soundDatas().empty()) << name;
    EXPECT_TRUE(device.starts().empty()) << name;
    EXPECT_TRUE(log.Contains("Sound")) << name;
  }
  // The folder itself is fine: a plain name is found there.
  EXPECT_EQ(sound.PlaySe("SE_005"), 0);
}

TEST_F(SoundManagerTest, LoadSoundCountsLaterLoadsAndCallsBack) {
  int calls = 0;
  engine.tasks().Start(sound.LoadSound(SoundType::SE, "SE_006", [&] { ++calls; }), "load");
  engine.tasks().Start(sound.LoadSound(SoundType::Voice, "SE_006", [&] { ++calls; }), "again");
  engine.tasks().Start(sound.PreLoadSound({"SE_006", "SE_007", "SE_404"}), "preload");
  // Both callbacks have run without a frame being stepped, the second one for a name that was
  // already cached.
  EXPECT_EQ(calls, 2);
  ASSERT_NE(Cached("SE_006"), nullptr);
  // Two LoadSound calls and one preload make 3. The second call asked for the voice channel, but
  // the entry keeps the effect channel of its first load.
  EXPECT_EQ(Cached("SE_006")->refcount, 3);
  EXPECT_EQ(Cached("SE_006")->SoundType, SoundType::SE);
  EXPECT_FALSE(Cached("SE_006")->isCatalogAsset);
  EXPECT_NE(Cached("SE_007"), nullptr) << "a list goes on";
  EXPECT_EQ(Cached("SE_404"), nullptr);
  EXPECT_TRUE(device.starts().empty()) << "preloads play nothing";
}

}  // namespace
}  // namespace nk
