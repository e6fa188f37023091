/*
 * Drives a volume panel with three real sliders and checks what reaches the sound manager. Each
 * slider change runs a panel operation through a listener, and the panel then passes volumes on to
 * the SoundManager in the same engine's scene. The last test leaves the panel aside and applies
 * saved volumes to the manager directly.
 */
#include "foundation/sound/SoundOption.h"

#include <gtest/gtest.h>

#include "foundation/persist/UserInformationRepository.h"
#include "foundation/sound/SoundManager.h"
#include "tests/support/CanvasFixture.h"

namespace nk {
namespace {

struct SoundOptionTest : ::testing::Test {
  SoundOptionTest() {
    RectTransform& canvas = test::MakeCanvas(engine);
    option = &canvas.gameObject().AddComponent<GameOption::SoundOption>();
    option->bgmSlider = &Bind(canvas, "BGM", [this] { option->OnChangeBgmVolume(); });
    option->seSlider = &Bind(canvas, "SE", [this] { option->OnChangeSeVolume(); });
    option->voiceSlider = &Bind(canvas, "Voice", [this] { option->OnChangeVoiceVolume(); });
  }
  // A slider whose changes run the panel's operation, as the scene binds them.
  Slider& Bind(RectTransform& canvas, const std::string& name, std::function<void()> changed) {
    Slider& slider = test::MakeImage(canvas.gameObject(), name, {}, {600, 40}).gameObject().AddComponent<Slider>();
    // All sliders start at 0.5, so a test that moves one can tell the untouched ones by that
    // value.
    slider.SetValueWithoutNotify(0.5f);
    slider.onValueChanged.AddListener([changed](float) { changed(); });
    return slider;
  }

  Engine engine;
  // Member initialisers run before the constructor body, so the manager is already in the scene
  // when the panel and its sliders are built.
  SoundManager& sound = engine.scenes().active().CreateObject("SoundManager").AddComponent<SoundManager>();
  GameOption::SoundOption* option = nullptr;
};

TEST_F(SoundOptionTest, ASliderChangeAppliesAllThreeValues) {
  option->seSlider->SetValue(0.2f);
  EXPECT_FLOAT_EQ(sound.bgmVolume(), 0.5f);
  EXPECT_FLOAT_EQ(sound.seVolume(), 0.2f);
  EXPECT_FLOAT_EQ(sound.voiceVolume(), 0.5f);
}

TEST_F(SoundOptionTest, MinAndMaxGoByTheExactSettingName) {
  struct Case {
    const char* name;
    bool max;
    float bgm, se, voice;
  };
  // The rows run in order on the same sliders, so each expects what the earlier ones left. "Voice"
  // to minimum still sees SE at 1 from row one and BGM at 0 from row two. The last three names
  // match no setting exactly and must change nothing: "bgm" with max leaves BGM at 0.
  const Case cases[] = {
      {"SE", true, 0.5f, 1, 0.5f},   {"BGM", false, 0, 1, 0.5f}, {"Voice", false, 0, 1, 0},
      {"se", false, 0, 1, 0},        {"bgm", true, 0, 1, 0},     {"Other", true, 0, 1, 0},
  };
  for (const Case& c : cases) {
    if (c.max) {
      option->OnVolumeMax(c.name);
    } else {
      option->OnVolumeMin(c.name);
    }
    EXPECT_FLOAT_EQ(option->bgmSlider->value(), c.bgm) << c.name;
    EXPECT_FLOAT_EQ(option->seSlider->value(), c.se) << c.name;
    EXPECT_FLOAT_EQ(option->voiceSlider->value(), c.voice) << c.name;
    EXPECT_FLOAT_EQ(sound.seVolume(), c.se) << c.name;
  }
}

TEST_F(SoundOptionTest, TheSavedVolumesOfANewUserAreAQuarterAHalfAndFull) {
  sound.ApplySavedVolumes(UserInformationRepository{});
  EXPECT_FLOAT_EQ(sound.bgmVolume(), 0.25f);
  EXPECT_FLOAT_EQ(sound.seVolume(), 0.5f);
  EXPECT_FLOAT_EQ(sound.voiceVolume(), 1);
}

}  // namespace
}  // namespace nk
