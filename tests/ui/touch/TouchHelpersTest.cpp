/*
 * Checks the small helpers around touch controls: click sounds, the sample voice on a slider
 * release, a slider toggle and the tap effect. The sound tests share a fixture whose null device
 * records what was started, so they can count clips without real output. SoundManager is asked
 * whether a voice is playing, while the device tells how often a clip began. Sound requests need
 * some frames before they can be checked, which is why Settle follows them.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "foundation/sound/SoundManager.h"
#include "foundation/status/UserStatusManager.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/canvas/Button.h"
#include "platform/render/ParticleSystem.h"
#include "platform/canvas/Slider.h"
#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "tests/support/CanvasFixture.h"
#include "tests/support/Stepping.h"
#include "ui/touch/ButtonSound.h"
#include "ui/touch/SliderPointerUp.h"
#include "ui/touch/SliderTap.h"
#include "ui/touch/TapEffect.h"

namespace nk {
namespace {

constexpr double kFrame = 1.0 / 60;

struct SoundFixture : ::testing::Test {
  Engine engine;
  // SetDevice takes ownership and returns a reference to the device, which stays usable as long as
  // the engine holds it. Engine must be declared before it.
  NullAudioDevice& device = AudioSystem::Of(engine).SetDevice(std::make_unique<NullAudioDevice>());
  SoundManager& sound = engine.scenes().active().CreateObject("SoundManager").AddComponent<SoundManager>();
  RectTransform& canvas = test::MakeCanvas(engine);

  // Counts over the whole test, not since the last call, so an expected number includes earlier
  // starts of the same clip.
  long Starts(const std::string& clip) const {
    return std::count_if(device.starts().begin(), device.starts().end(),
                         [&](const AudioStart& s) { return s.clip == clip; });
  }
  void Settle() { engine.StepSeconds(0.1); }
};

TEST_F(SoundFixture, ButtonSoundPlaysItsEffectOrVoiceOnEachClick) {
  Image& image = test::MakeImage(canvas.gameObject(), "B", {0, 0}, {200, 100});
  auto& button = image.gameObject().AddComponent<Button>();
  auto& buttonSound = image.gameObject().AddComponent<ButtonSound>();
  button.onClick.Invoke();
  Settle();
  EXPECT_EQ(Starts("SE_007"), 1) << "the default";
  buttonSound.SetSoundType(SoundType::Voice);
  buttonSound.SetSoundName("vo_01_1007");
  button.onClick.Invoke();
  Settle();
  EXPECT_TRUE(sound.IsVoice("vo_01_1007"));
  buttonSound.SetSoundType(SoundType::BGM);
  // Compares totals instead of one clip name, so a start under whatever name would be noticed.
  const auto before = device.starts().size();
  button.onClick.Invoke();
  Settle();
  EXPECT_EQ(device.starts().size(), before) << "music plays nothing";
}

TEST(SliderPointerUp, TheSampleVoiceNameHasTwoDigits) {
  EXPECT_EQ(SliderPointerUp::SampleVoiceName(3), "vo_03_1013");
  EXPECT_EQ(SliderPointerUp::SampleVoiceName(12), "vo_12_1013");
  EXPECT_EQ(SliderPointerUp::SampleVoiceName(0), "vo_00_1013");
}

TEST_F(SoundFixture, SliderReleaseRestartsTheSampleVoiceAndStopsOnlyWhenItIsPlaying) {
  // The sample voice follows the character id: 1 gives vo_01_1013 through the two-digit form
  // checked above.
  UserStatusManager::Of(engine).character_id = 1;
  Image& track = test::MakeImage(canvas.gameObject(), "Volume", {0, 0}, {600, 60});
  track.gameObject().AddComponent<Slider>();
  auto& up = track.gameObject().AddComponent<SliderPointerUp>();
  up.soundType = SliderPointerUp::SoundType::voice;
  engine.Step(kFrame);
  InputSystem& input = InputSystem::Of(engine);
  // Press and release fall in separate frames, so the slider sees a complete press before the
  // pointer goes up.
  auto release = [&] {
    input.Press(0, track.rectTransform().ScreenCenter());
    engine.Step(kFrame);
    input.Release(0);
    engine.Step(kFrame);
  };

  // A voice other than the sample. The first release finds the sample silent, so it stops nothing
  // and both voices play. The second finds the sample playing, stops the voices and starts it
  // again, which makes two starts and ends this one.
  sound.PlayVoice("vo_02_1007");
  Settle();
  release();
  Settle();
  EXPECT_TRUE(sound.IsVoice("vo_01_1013"));
  EXPECT_TRUE(sound.IsVoice("vo_02_1007")) << "another voice plays on beside the sample";
  release();
  Settle();
  EXPECT_EQ(Starts("vo_01_1013"), 2) << "started again from the beginning";
  EXPECT_FALSE(sound.IsVoice("vo_02_1007")) << "every voice stopped first";

  up.soundType = SliderPointerUp::SoundType::se;
  release();
  Settle();
  EXPECT_EQ(Starts("SE_007"), 1);
}

TEST(SliderTap, TogglesBetweenZeroAndOne) {
  Engine engine;
  RectTransform& canvas = test::MakeCanvas(engine);
  Image& track = test::MakeImage(canvas.gameObject(), "Slider", {0, 0}, {600, 60});
  auto& slider = track.gameObject().AddComponent<Slider>();
  Image& knob = test::MakeImage(canvas.gameObject(), "Toggle", {0, 300}, {100, 100});
  knob.gameObject().AddComponent<Button>();
  auto& tap = knob.gameObject().AddComponent<SliderTap>();
  tap.slider = &slider;
  // A value between the ends shows which way the toggle goes: 0.3 falls to 0, then 0 rises to 1,
  // and 1 falls back to 0.
  slider.SetValue(0.3f);
  engine.Step(kFrame);
  InputSystem::Of(engine).Tap("Toggle");
  engine.StepSeconds(0.1);
  EXPECT_EQ(slider.value(), 0.0f);
  tap.ChangeSlider();
  EXPECT_EQ(slider.value(), 1.0f);
  tap.ChangeSlider();
  EXPECT_EQ(slider.value(), 0.0f);
}

TEST(TapEffect, PlaysItsOwnEmitterWhereThePrimaryPointerGoesDown) {
  Engine engine;
  RectTransform& canvas = test::MakeCanvas(engine);
  RectTransform& effectRect = test::MakeRect(canvas.gameObject(), "TapEffect", {0, 0}, {10, 10});
  auto& particles = effectRect.gameObject().AddComponent<ParticleSystem>();
  auto& child = test::MakeRect(effectRect.gameObject(), "Sparks", {0, 0}, {10, 10}).gameObject().AddComponent<ParticleSystem>();
  // The component sits on the canvas while its emitter has a rect of its own, so moving the effect
  // to the pointer leaves the canvas where it is.
  auto& effect = canvas.gameObject().AddComponent<TapEffect>();
  effect.tapEffect = &particles;
  InputSystem& input = InputSystem::Of(engine);
  input.Press(0, {100, 200});
  engine.Step(kFrame);
  EXPECT_EQ(particles.playCount(), 1);
  EXPECT_EQ(child.playCount(), 0) << "child emitters are not started";
  const Vec2 at = effectRect.ScreenCenter();
  EXPECT_NEAR(at.x, 100, 0.01);
  EXPECT_NEAR(at.y, 200, 0.01);
  // The pointer id decides here: 0 was the primary pointer, and a press with id 1 leaves the play
  // count at 1.
  input.Press(1, {500, 500});  // a second finger is not the primary pointer
  engine.Step(kFrame);
  EXPECT_EQ(particles.playCount(), 1);
  // Switches off the emitter's object, not the canvas object that carries the component.
  effect.SetEffectActive(false);
  EXPECT_FALSE(effectRect.gameObject().activeSelf());
}

}  // namespace
}  // namespace nk
