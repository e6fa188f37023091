/*
 * Checks the options popup: its sliders and toggles write into the option record held by
 * CommonWork, and its close button ends it over several frames. The fixture builds the popup's
 * objects by name and adds the dialog last. The tests then move controls, step the engine and read
 * the record, since a slider's value reaches it on a frame and only while the popup is open.
 */
#include "title_home/options/OptionDialog.h"

#include <gtest/gtest.h>

#include "foundation/common/CommonWork.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/RectTransform.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "tests/support/Stepping.h"

namespace nk {
namespace {

using testing::kFrame;

// The popup as its template lays it out: the window "Base" with the three sliders and the
// three buttons.
struct OptionDialogTest : ::testing::Test {
  OptionDialogTest() {
    Scene& scene = engine.scenes().active();
    common = &scene.CreateObject("CommonWork").AddComponent<CommonWork>();
    root.AddChild("Filter").AddComponent<Image>();
    GameObject& base = root.AddChild("Base");
    for (const char* group : {"Bgm", "Se", "Voice"}) {
      GameObject& slider = base.AddChild(group).AddChild("Slider");
      RectTransform::Require(slider);
      slider.AddComponent<Slider>();
    }
    GameObject& buttons = base.AddChild("Button");
    for (const char* name : {"MasterVolume", "FreeVoice", "Close"}) {
      GameObject& button = buttons.AddChild(name);
      RectTransform::Require(button);
      button.AddComponent<Image>();
      button.AddComponent<ButtonController>();
    }
    // Added once its children exist. The fixture sets none of the popup's references, so the popup
    // finds its sliders and buttons itself and the names above have to match what it looks for.
    popup = &root.AddComponent<OptionDialog>();
    engine.Step(kFrame);
  }
  OptionWork& work() { return common->optionWork; }

  Engine engine;
  // Made from the engine, which therefore has to be declared above it.
  GameObject& root = engine.scenes().active().CreateObject("OptionDialog");
  CommonWork* common = nullptr;
  OptionDialog* popup = nullptr;
};

TEST_F(OptionDialogTest, SlidersWriteTheVolumesWhileOpenAndTheTogglesShowTheirFlags) {
  ASSERT_NE(popup->bgmSlider, nullptr);
  ASSERT_NE(popup->closeButton, nullptr);
  EXPECT_EQ(work().bgmVolume, 100) << "the record starts at full volume with every flag set";
  EXPECT_TRUE(work().isFreeVoiceFlag());

  popup->Init(false);
  EXPECT_FALSE(popup->closeButton->m_isOverSe);
  EXPECT_TRUE(popup->masterVolumeButton->GetSelect());
  EXPECT_TRUE(popup->freeVoiceButton->GetSelect());

  // Closed, the sliders write nothing.
  popup->bgmSlider->SetValue(0.3f);
  engine.Step(kFrame);
  EXPECT_EQ(work().bgmVolume, 100);

  popup->Open(0);
  popup->seSlider->SetValue(0.555f);
  popup->voiceSlider->SetValue(1);
  engine.Step(kFrame);
  // The 0.3 set while the popup was closed is picked up now that it is open: the slider's value is
  // read on the frame, not at the moment it changes.
  EXPECT_EQ(work().bgmVolume, 30);
  // 0.555 gives 55.5, and the fraction is cut off where rounding would give 56.
  EXPECT_EQ(work().seVolume, 55) << "truncated";
  EXPECT_EQ(work().voiceVolume, 100);

  // The free-voice toggle flips its flag and its look; the master volume likewise.
  popup->freeVoiceButton->GetButtonCallback()(0);
  EXPECT_EQ(work().freeVoiceFlag, 0);
  EXPECT_FALSE(popup->freeVoiceButton->GetSelect());
  popup->freeVoiceButton->GetButtonCallback()(0);
  EXPECT_EQ(work().freeVoiceFlag, 1);
  popup->masterVolumeButton->GetButtonCallback()(0);
  EXPECT_FALSE(work().isMasterVolumeFlag());
  EXPECT_FALSE(popup->masterVolumeButton->GetSelect());
}

TEST_F(OptionDialogTest, CloseWaitsAFrameThenClosesOverEightFramesAndGoes) {
  popup->Open(0);
  engine.Step(kFrame);
  // The Ref turns empty when the object is destroyed, which the plain popup pointer would not
  // show; the limit of 20 frames ends the loop if that never happens.
  const Ref<GameObject> alive(&root);
  popup->closeButton->GetButtonCallback()(0);
  EXPECT_TRUE(popup->IsOpen()) << "nothing closes in the call itself";
  int frames = 0;
  while (alive && frames < 20) {
    engine.Step(kFrame);
    ++frames;
  }
  EXPECT_FALSE(alive) << "the popup is destroyed once closed";
  // One frame of waiting, then eight of closing (and the frame whose end removes it).
  EXPECT_GE(frames, 1 + OptionDialog::kCloseFrames);
  EXPECT_LE(frames, 1 + OptionDialog::kCloseFrames + 2);
}

}  // namespace
}  // namespace nk
