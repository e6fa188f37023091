// The app's components on a model: motions and their flags against the animator, the
// cheek, the accessories and their default parts, the colour textures.
#include <gtest/gtest.h>

#include "characters/model/AccessoryTextureChange.h"
#include "characters/model/CharacterModel.h"
#include "foundation/assets/ObjectTemplate.h"
#include "characters/model/MotionManager.h"
#include "characters/model/SetAccessories.h"
#include "characters/model/SetModelParameter.h"
#include "characters/model/TextureSetting.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/status/UserStatusManager.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/canvas/RawImage.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/model2d/LayeredModel.h"
#include "platform/model2d/ModelDrawable.h"
#include "tests/support/CharacterScene.h"
#include "tests/support/TinyModel.h"

namespace nk {
namespace {

// Sets up one model through the home controller and reads the results from the model's own
// components, so the tests cover the controller's forwarding as well as the component behind it.
class ModelComponents : public ::testing::Test {
 protected:
  // The model as the home controller makes it (character 01 unless told).
  GameObject& Make(const std::string& name = "01010201") {
    // The extra frame lets the components apply their first values. Costume and accessories have
    // to be in the status before this call when a test wants the model to start with them.
    EXPECT_TRUE(scene.Create(name));
    scene.Frames(1);
    return *scene.controller->model();
  }
  // A missing parameter fails the test and gives -1, which matches none of the values the tests
  // expect, so there is no null access.
  float Value(const char* id) {
    ModelParameter* p = scene.controller->model()->GetComponent<LayeredModel>()->FindParameter(id);
    EXPECT_NE(p, nullptr) << id;
    return p ? p->value() : -1;
  }
  MotionManager& Motion() { return *scene.controller->model()->GetComponent<MotionManager>(); }
  Animator& Machine() { return *scene.controller->model()->GetComponent<Animator>(); }
  std::string State() { return Machine().GetCurrentAnimatorStateInfo(0).name; }
  float Time() { return Machine().GetCurrentAnimatorStateInfo(0).normalizedTime; }
  UserStatusManager& Status() { return UserStatusManager::Of(scene.engine); }
  // Frames until the motion's clock has passed normalized time t (at most 3 s).
  void RunTo(float t) { scene.Until([&] { return Time() >= t; }); }

  test::CharacterScene scene;
};

TEST_F(ModelComponents, SetMotionResetsTheTriggersAndTakesItsEndTime) {
  Make();
  // Arms another motion's trigger and stops the animator, so the checks can tell that SetMotion
  // clears old triggers and sets the speed back to 1.
  Machine().SetTrigger("AnimTrigger_7");
  Machine().SetFloat("Speed", 0);
  // Motions count from 1 and table entries from 0, so motion 3 takes its end time from entry 2.
  Motion().animationData.data[2].time = 0.42f;
  Motion().SetMotion(3);
  EXPECT_EQ(Motion().loopMotion, 3);
  EXPECT_FLOAT_EQ(Motion().endTime, 0.42f) << "entry 2 of the table";
  EXPECT_FLOAT_EQ(Machine().GetFloat("Speed"), 1);
  EXPECT_FALSE(Motion().startMotionEnd);
  scene.Frames(1);
  EXPECT_EQ(State(), "mot_003") << "motion 3's trigger won; 7's was reset";
  LogCapture log;
  Motion().SetMotion(11);
  Motion().SetMotion(0);
  EXPECT_EQ(Motion().loopMotion, 3) << "out of range: nothing";
  EXPECT_TRUE(log.Contains("no motion 11"));
  EXPECT_FALSE(Motion().CheckDefaultMotion());
  // The state is changed without going through SetMotion. The answer turns true all the same, so
  // CheckDefaultMotion goes by the animator's current state.
  Machine().Play("mot_001");
  EXPECT_TRUE(Motion().CheckDefaultMotion());
}

TEST_F(ModelComponents, TheLoopFlagHoldsAtLoopStartUntilReleased) {
  Make();
  // The flag is set before the motion starts and has to survive the change. At the loop start it
  // stops the animator by setting Speed to 0, and clearing the flag lets time run on.
  scene.controller->SetAnimationLoop(1);
  scene.controller->MotionChange(2);
  RunTo(test::kTinyLoopStart);
  scene.Frames(2);
  EXPECT_TRUE(Motion().startMotionEnd);
  EXPECT_FLOAT_EQ(Machine().GetFloat("Speed"), 0) << "held at the loop point";
  const float held = Time();
  scene.Frames(30);
  EXPECT_EQ(Time(), held);
  scene.controller->SetAnimationLoop(0);
  scene.Frames(30);
  EXPECT_GT(Time(), held) << "released";
  EXPECT_FALSE(Motion().loopFlag);
}

TEST_F(ModelComponents, TheEndPartPlaysOnlyBetweenLoopStartAndLoopEnd) {
  Make();
  scene.controller->SetEndMotion(1);
  scene.controller->MotionChange(4);
  scene.Frames(2);
  // Too early: the motion has not reached its loop start, so the request must neither jump nor use
  // up the end flag, which the second call still needs.
  scene.controller->StartEndMotion();
  EXPECT_LT(Time(), test::kTinyLoopStart) << "before LoopStart: nothing";
  RunTo(test::kTinyLoopStart + 0.05f);
  scene.controller->StartEndMotion();
  // Entry 3 belongs to motion 4. The jump also clears all three flags, so the end part runs
  // through without being held or started again.
  EXPECT_NEAR(Time(), test::kTinyEndTimes[3], 1e-5f) << "the end part from motion 4's entry";
  EXPECT_FALSE(Motion().endFlag);
  EXPECT_FALSE(Motion().loopFlag);
  EXPECT_FALSE(Motion().startMotionEnd);

  scene.controller->MotionChange(5);
  // The first jump used up the end flag, so it is armed again. The call after LoopEnd then fails
  // because of its timing and not because of a missing flag.
  scene.controller->SetEndMotion(1);
  RunTo(test::kTinyLoopEnd + 0.02f);
  EXPECT_FALSE(Motion().startMotionEnd) << "LoopEnd closed the segment";
  const float before = Time();
  scene.controller->StartEndMotion();
  EXPECT_EQ(Time(), before) << "after LoopEnd: nothing";
}

TEST_F(ModelComponents, MotionEndHoldsMotionTwoUnlessASplitVoicePlays) {
  Make();
  scene.controller->MotionChange(6);
  RunTo(test::kTinyMotionEnd - 0.02f);
  scene.Until([&] { return State() == "mot_002"; });
  // The hold point is the eleventh entry of the table, index 10. It is used when a finished motion
  // falls back to motion 2.
  EXPECT_NEAR(Time(), test::kTinyEndTimes[10], 1e-5f) << "at the hold point";
  EXPECT_FLOAT_EQ(Machine().GetFloat("Speed"), 0);
  EXPECT_TRUE(Motion().loopFlag);
  EXPECT_TRUE(Motion().startMotionEnd);

  scene.controller->SetAnimationLoop(0);  // the hold set the loop flag
  scene.controller->MotionChange(6);
  // Set after the motion change. At the end of the motion the flag is used up in place of the
  // hold, so motion 2 plays on at speed 1 and a later motion would be held again unless the flag
  // is set anew.
  scene.controller->SetSplitVoicePlay(1);
  scene.Frames(1);
  RunTo(test::kTinyMotionEnd - 0.02f);
  scene.Until([&] { return State() == "mot_002"; });
  EXPECT_FALSE(Motion().splitVoicePlay) << "only the flag is cleared";
  EXPECT_FLOAT_EQ(Machine().GetFloat("Speed"), 1) << "and the state plays on";
  scene.controller->SetSplitVoicePlay(7);
  EXPECT_FALSE(Motion().splitVoicePlay) << "other values are ignored";
}

TEST_F(ModelComponents, ASplitVoiceOfThreePointNineSecondsCountsAsThree) {
  Make();
  AudioSource& voice = *scene.sound->GetVoiceAudioSource();
  // 3900 samples at 1000 per second last 3.9 seconds. The fraction is dropped, so the countdown
  // runs over 3 seconds.
  voice.SetClip(AudioClip::FromSamples("vo_01_0001", 1000, 1, std::vector<float>(3900, 0.1f)));
  voice.Play();
  scene.controller->MotionChange(3);
  scene.controller->SetEndMotion(1);
  Motion().endTime = 0.5f;
  int frames = 0;
  while (Motion().endFlag && frames < 300) {
    // The call adds up time itself, so it has to be made once a frame for as long as the end flag
    // is up.
    scene.controller->SetSplitEndMotion();
    scene.Frames(1);
    ++frames;
  }
  // 1 - t <= 1 - 0.5 once 1.5 of the 3 counted seconds have passed: the 90th frame (the 91st
  // when the frames' sum in single precision falls a hair short).
  EXPECT_NEAR(frames, 90, 1);
  EXPECT_EQ(State(), "mot_003");
  EXPECT_NEAR(Time(), 0.5f, 0.02f);

  // Without a voice it counts but never ends.
  voice.Stop();
  scene.controller->SetEndMotion(1);
  // Without a playing voice even 120 calls must leave the end flag up. The length comes from the
  // voice, so there is nothing to measure the end against.
  for (int i = 0; i < 120; ++i) scene.controller->SetSplitEndMotion();
  EXPECT_TRUE(Motion().endFlag);
}

TEST_F(ModelComponents, BothCheekRequestsInOneFrameEndWithTheBlushOn) {
  Make();
  scene.controller->SetCheekParameter(1);
  scene.Frames(1);
  EXPECT_EQ(Value("ParamCheek"), 1);
  scene.controller->SetCheekParameter(0);
  scene.Frames(1);
  EXPECT_EQ(Value("ParamCheek"), 0);
  // The two requests arrive with no frame between them, off first and then on. The value is
  // applied at the next frame, and on wins.
  scene.controller->SetCheekParameter(0);
  scene.controller->SetCheekParameter(1);
  scene.Frames(1);
  EXPECT_EQ(Value("ParamCheek"), 1);
  scene.controller->SetCheekParameter(2);
  scene.controller->SetCheekParameter(-1);
  scene.Frames(1);
  EXPECT_EQ(Value("ParamCheek"), 1) << "other values are ignored";
}

TEST_F(ModelComponents, AccessoriesShowByTheirParameterAndHideTheDefaultParts) {
  // Character 03 wears face-1 accessory 120 (category 1, colour 2).
  Status().character_accessary_face_1 = 120;
  Make("03010201");
  // These parameters hide their part at 1 and show it at 0. The accessory's 0 and the glasses' 1
  // therefore mean that one has replaced the other.
  EXPECT_EQ(Value("Param00030101"), 0) << "the accessory shows";
  EXPECT_EQ(Value("ParamMegane1"), 1) << "the default glasses hide under it";
  scene.controller->RemoveAccessary(3);
  scene.Frames(1);
  EXPECT_EQ(Value("Param00030101"), 1);
  EXPECT_EQ(Value("ParamMegane1"), 0) << "the glasses again";
  EXPECT_EQ(Status().character_accessary_face_1, 120) << "the record stays";

  // Character 05 with no ear accessory shows its earrings.
  scene.controller->ModelDestroy();
  Make("05010201");
  EXPECT_EQ(Value("ParamEarring"), 0);
  scene.controller->AccesarySelect(5, 140);
  scene.Frames(1);
  EXPECT_EQ(Value("ParamEarring"), 1);
  EXPECT_EQ(Value("Param00050201"), 0);
}

TEST_F(ModelComponents, AccessoryParameterIdsFollowSlotCategoryAndColour) {
  // The id is the slot in four digits, the category in two and a look in two: slot 2 with category
  // 3 gives 0002 and 03. Colour 6 has a look of its own, 06, and the other colours tried here
  // share 01.
  EXPECT_EQ(SetAccessories::ParameterId(2, 3, 1), "Param00020301");
  EXPECT_EQ(SetAccessories::ParameterId(2, 3, 6), "Param00020306");
  for (int colour : {2, 5, 7}) EXPECT_EQ(SetAccessories::ParameterId(4, 12, colour), "Param00041201");

  Make();
  // Items 111 and 110 are the same category in two colours, so they differ only in the last two
  // digits: 06 against 01.
  scene.controller->AccesarySelect(2, 111);  // colour 6: its own look
  scene.Frames(1);
  EXPECT_EQ(Value("Param00020306"), 0);
  EXPECT_EQ(Value("Param00020301"), 1);
  scene.controller->AccesarySelect(2, 110);  // colour 1: the other look
  scene.Frames(1);
  EXPECT_EQ(Value("Param00020306"), 1) << "the previous look hides";
  EXPECT_EQ(Value("Param00020301"), 0);
  EXPECT_EQ(Status().character_accessary_head, 110) << "recorded as worn";

  // Selecting 0 takes the accessory off and clears the record. RemoveAccessary below takes it off
  // the model only, so the choice is still there to be put on again.
  scene.controller->AccesarySelect(2, 0);
  scene.Frames(1);
  EXPECT_EQ(Status().character_accessary_head, 0);
  EXPECT_EQ(Value("Param00020301"), 1);
  scene.controller->AccesarySelect(2, 110);
  scene.Frames(1);
  scene.controller->RemoveAccessary(2);
  scene.Frames(1);
  EXPECT_EQ(Value("Param00020301"), 1) << "taken off the model";
  EXPECT_EQ(Status().character_accessary_head, 110) << "the record stays";

  // Ids the table does not hold, or slots outside 2 to 6, change nothing of the model.
  LogCapture log;
  // The look is already hidden at this point, so a value of 1 afterwards shows that none of the
  // three calls put something on.
  scene.controller->AccesarySelect(2, 999);
  scene.controller->AccesarySelect(7, 110);
  scene.controller->AccesarySelect(1, 110);
  scene.Frames(1);
  EXPECT_EQ(Value("Param00020301"), 1);
  EXPECT_TRUE(log.Contains("Shop item 999 is not in the shop table"));
}

TEST_F(ModelComponents, AnAccessoryOfCategoryOneIsShown) {
  // Category numbers count from 1; only 0 is no accessory.
  Status().character_accessary_face_1 = 120;
  Make();
  EXPECT_EQ(scene.controller->model()->GetComponent<SetAccessories>()->slot(3).id, 1);
  EXPECT_EQ(Value("Param00030101"), 0) << "a category-1 accessory shows";
}

TEST_F(ModelComponents, ColourTexturesComeFromTheCatalogByTheNamesLayout) {
  Status().character_clothes = 102;       // colour 3
  Status().character_accessary_head = 111;  // category 3, colour 6
  Make();
  auto* torso = scene.controller->model()->GetComponent<LayeredModel>()->FindDrawable("Torso");
  auto* hat = scene.controller->model()->GetComponent<LayeredModel>()->FindDrawable("Hat");
  // Textures load over several frames, so the name is polled. Nine characters of the old name,
  // 01010201_, are kept and the colour is added as 03.
  ASSERT_TRUE(scene.Until([&] { return torso->mainTextureName() == "01010201_03"; }))
      << "the first nine characters and the colour";
  // The same rule with a longer stem: 01_acc_tex_203 already holds slot 2 and category 03, and the
  // colour adds 06.
  ASSERT_TRUE(scene.Until([&] { return hat->mainTextureName() == "01_acc_tex_20306"; }))
      << "the first fourteen characters and the accessory's colour";
  EXPECT_EQ(scene.controller->rawImage()->color().a, 1) << "the image shows again";
}

TEST_F(ModelComponents, AColourThatCannotBeLoadedKeepsTheTextureAndShowsTheImage) {
  Status().character_clothes = 101;  // colour 1: "01010201_01" is not in this catalog
  LogCapture log;
  Make();
  auto* torso = scene.controller->model()->GetComponent<LayeredModel>()->FindDrawable("Torso");
  scene.Frames(10);
  EXPECT_EQ(torso->mainTextureName(), "01010201_01");
  // A failed texture load has to end by showing the image again, just like a successful one, or
  // the character would stay invisible.
  EXPECT_EQ(scene.controller->rawImage()->color().a, 1) << "not left hidden";
  EXPECT_TRUE(log.Contains("\"01010201_01\"")) << log.Text();
}

TEST_F(ModelComponents, TheCameraModelsLoadTriesTheBuiltInResourcesFirstForEveryName) {
  // Costume 01 is a downloaded one, but a built-in copy under its name wins.
  scene.resources.AddBytes("Models/02010101.nkmodel", test::TinyModelBundle("02010101"));
  // The first name exists as a built-in copy, the second is found only in the catalog, the third
  // is built in and the last is in neither, which gives a null template.
  const struct {
    std::string name;
    bool found;
  } cases[] = {{"02010101", true}, {"01010101", true}, {"01010201", true}, {"04010101", false}};
  for (const auto& k : cases) {
    std::shared_ptr<const ObjectTemplate> loaded;
    bool done = false;
    // The lambda captures nothing on purpose: it is a temporary, and captures would be gone once
    // the coroutine resumes. Parameters live in the coroutine's frame, so the name is passed by
    // value, while the two outputs refer to locals that the wait below keeps in scope.
    scene.controller->StartTask([](Engine& e, std::string name, std::shared_ptr<const ObjectTemplate>& out, bool& end) -> Task<void> {
      out = co_await CharacterModel::LoadTemplate(e, name, ModelSource::BuiltinFirst);
      end = true;
    }(scene.engine, k.name, loaded, done), "load");
    ASSERT_TRUE(scene.Until([&] { return done; })) << k.name;
    EXPECT_EQ(loaded != nullptr, k.found) << k.name;
    if (loaded) EXPECT_EQ(loaded->name(), k.name);
  }
}

}  // namespace
}  // namespace nk
