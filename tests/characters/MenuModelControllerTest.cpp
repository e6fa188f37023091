/*
 * Tests the controller that shows a character model on a canvas image. Creation runs as a task: it
 * loads the model, gives it a camera of its own and a pooled texture, and puts that texture on the
 * image. Moving the character moves only the image, while the model stays put in front of its
 * camera, which is why taps are judged at the model's place. Destruction drops the controller's
 * references at once, but the objects themselves go a frame later, so the tests step frames before
 * looking for leftovers. Most calls are forwarded to components on the model and must do nothing
 * while there is none.
 */
#include "characters/MenuModelController.h"

#include <gtest/gtest.h>

#include "characters/model/CharacterModel.h"
#include "foundation/persist/RepositoryManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/status/UserStatusManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/canvas/Camera.h"
#include "platform/canvas/RawImage.h"
#include "platform/canvas/RectTransform.h"
#include "platform/canvas/RenderTexturePool.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/input/InputSystem.h"
#include "platform/model2d/LayeredModel.h"
#include "platform/model2d/ModelAudioMouthInput.h"
#include "platform/model2d/ModelExpressionController.h"
#include "ui/dialog/UIDialogManager.h"
#include "tests/support/CharacterScene.h"

namespace nk {
namespace {

// Wraps one character scene. The position helper reads the image's anchored position, since that
// and not the model's transform is what the moves change.
class MenuModelControllerTest : public ::testing::Test {
 protected:
  MenuModelController& c() { return *scene.controller; }
  Vec2 ImageAt() { return RectTransform::Find(*c().modelImage())->anchoredPosition; }
  float Effective(const char* id) {
    auto* model = c().model()->GetComponent<LayeredModel>();
    return model->EffectiveValue(model->description().ParameterIndex(id));
  }

  test::CharacterScene scene;
};

TEST_F(MenuModelControllerTest, TheNameTakesTheCostumesCategoryAndTheSourceFollowsIt) {
  // Digits one and two of the name are the character and digits five and six the costume's
  // category. Costume 101 on character 3 gives 03010201, so its category is 2, and costume 103
  // gives 03010101, category 1. Ids 6, 0 and -1 give an empty name.
  const struct {
    int id;
    int clothes;
    std::string name;
  } cases[] = {
      {3, 101, "03010201"}, {3, 103, "03010101"}, {5, 104, "05010501"},
      {6, 101, ""},         {0, 101, ""},         {-1, 101, ""},
  };
  for (const auto& k : cases) EXPECT_EQ(MenuModelController::GetModelName(scene.engine, k.id, k.clothes), k.name) << k.id;
  // The source is read from the same category digits: 02 is built in, while 01 and 03 come from
  // the catalog.
  EXPECT_EQ(CharacterModel::SourceOf("03010201"), ModelSource::Builtin);
  EXPECT_EQ(CharacterModel::SourceOf("03010101"), ModelSource::Catalog);
  EXPECT_EQ(CharacterModel::SourceOf("03010301"), ModelSource::Catalog);

  LogCapture log;
  // A costume missing from a loaded shop table falls back to category 2 and is logged. With no
  // table at all, as below, the category is 1 instead, so the two cases lead to different models.
  EXPECT_EQ(MenuModelController::GetModelName(scene.engine, 2, 777), "02010201") << "an unknown costume: the built-in one";
  EXPECT_TRUE(log.Contains("777"));

  Engine bare;  // no shop table yet: the category reads 1
  EXPECT_EQ(MenuModelController::GetModelName(bare, 1, 101), "01010101");
}

TEST_F(MenuModelControllerTest, ThePointsAreTheImagesAnchoredPositions) {
  // The last row casts 8, one past the eight named points, and expects the zero vector. Both
  // lookup functions must agree on every row.
  const struct {
    MovePoint point;
    Vec3 at;
  } table[] = {
      {MovePoint::Home, {0, 570, 0}},           {MovePoint::MenuCenter, {0, 420, 0}},
      {MovePoint::MenuLeft, {-200, 420, 0}},     {MovePoint::MenuLeftDown, {-200, 320, 0}},
      {MovePoint::MenuOutLeft, {-1200, 420, 0}}, {MovePoint::MenuOutLeftDown, {-1200, 320, 0}},
      {MovePoint::AlarmCallDialog, {0, 620, 0}}, {MovePoint::Memory, {-200, 500, 0}},
      {static_cast<MovePoint>(8), {0, 0, 0}},
  };
  for (const auto& row : table) {
    EXPECT_EQ(MenuModelController::GetPoint(row.point), row.at) << static_cast<int>(row.point);
    EXPECT_EQ(MenuModelController::GetMovePoint(row.point), row.at);
  }
  // movePoint only selects what point() returns. It keeps this value through all the moves that
  // follow, and the last check of the test relies on that.
  c().movePoint = MovePoint::MenuOutLeftDown;
  EXPECT_EQ(c().point(), (Vec3{-1200, 320, 0}));

  c().ModelMove(0, MovePoint::MenuLeft);
  EXPECT_EQ(ImageAt(), (Vec2{-200, 420})) << "a move of time 0 is at once";
  c().ModelMove(0.5f, MovePoint::MenuCenter);
  // Fifteen frames are a quarter of a second, half of the move from x -200 to 0. A symmetric ease
  // is exactly half way there, at -100. The sixteen frames after it bring the total to 31, one
  // more than the move needs.
  scene.Frames(15);
  EXPECT_NEAR(ImageAt().x, -100, 0.5f) << "half way at half time (ease in-out)";
  scene.Frames(16);
  EXPECT_EQ(ImageAt(), (Vec2{0, 420}));
  c().ModelMoveOut(0.5f, -1200, 420, 0);
  scene.Frames(5);
  const float cubic = ImageAt().x;
  // Lets the outward move finish before the image is put back, so that the old move cannot write
  // over the start of the next one.
  scene.Frames(30);
  c().SetModelPoint(MovePoint::MenuCenter);
  c().ModelMoveIn(0.5f, -1200, 420, 0);
  scene.Frames(5);
  // Both moves start at x 0 and head for -1200, so after the same five frames the smaller x is the
  // one that has travelled further.
  EXPECT_LT(cubic, ImageAt().x) << "out eases in cubic, faster at first than in's quint";
  EXPECT_EQ(c().movePoint, MovePoint::MenuOutLeftDown) << "no placement writes the point";
}

TEST_F(MenuModelControllerTest, CreateDrawsTheModelWithItsOwnCameraIntoAPooledTexture) {
  ASSERT_TRUE(scene.Create("01010201"));
  GameObject& model = *c().model();
  EXPECT_EQ(model.name(), "01010201");
  EXPECT_EQ(model.transform().localPosition, (Vec3{0, 59, 0}));
  ASSERT_NE(c().dummyCam(), nullptr);
  // The camera stands at the model's own height, ten units in front of it, so the model stays in
  // view wherever the image is moved on the canvas.
  EXPECT_EQ(c().dummyCam()->gameObject().transform().localPosition, (Vec3{0, 59, -10}));
  // 512 is 1 shifted left by 9, and the model is put on layer 9 below. Mask and layer have to
  // change together, or the camera would no longer draw the model.
  EXPECT_EQ(c().dummyCam()->cullingMask, 512u);
  EXPECT_EQ(c().dummyCam()->orthographicSize, 1);
  EXPECT_EQ(c().dummyCam()->backgroundColor, Color::Clear());
  ASSERT_TRUE(c().renderTex());
  EXPECT_EQ(c().renderTex()->width(), 2048);
  // Camera and image share one texture: what the camera renders is what the image shows.
  EXPECT_EQ(c().dummyCam()->targetTexture, c().renderTex());
  EXPECT_EQ(c().rawImage()->texture(), c().renderTex());
  EXPECT_TRUE(c().modelImage()->activeSelf());
  EXPECT_EQ(c().modelImage()->name(), "01010201");
  EXPECT_EQ(model.GetComponent<LayeredModel>()->layer, 9);
  EXPECT_EQ(model.GetComponent<ModelAudioMouthInput>()->source(), scene.sound->GetVoiceAudioSource())
      << "the mouth starts on the first voice source";

  // Again while it exists: nothing, no second load.
  LogCapture log;
  c().StartTask(c().CreateModel("01010101"), "again");
  scene.Frames(5);
  EXPECT_EQ(c().model(), &model);

  // The reference is taken before the destroy because the controller forgets its model at once. It
  // turns false when the object itself is gone, which is checked a frame later.
  Ref<GameObject> destroyed(&model);
  c().ModelDestroy();
  EXPECT_FALSE(c().IsModel()) << "the reference goes at once";
  EXPECT_FALSE(c().IsCamera());
  EXPECT_EQ(c().rawImage()->texture(), nullptr);
  // The image stays active without a texture, so its alpha goes to 0 to keep it from drawing
  // anything.
  EXPECT_EQ(c().rawImage()->color().a, 0);
  EXPECT_TRUE(c().modelImage()->activeSelf()) << "the main image stays active";
  scene.Frames(1);
  EXPECT_EQ(RenderTexturePool::Of(scene.engine).inUse(), 0) << "the texture went back to the pool";
  EXPECT_FALSE(destroyed) << "the model object is gone";
}

TEST_F(MenuModelControllerTest, ChangeReplacesTheModelAndThenRunsItsAction) {
  // Costume 103 has category 1, which matches the 01 in the name of the model asked for next.
  UserStatusManager::Of(scene.engine).character_clothes = 103;
  ASSERT_TRUE(scene.Create("01010201"));
  Ref<GameObject> first(c().model());
  int actions = 0;
  c().StartTask(c().ChangeModel("01010101", [&] {
    ++actions;
    EXPECT_TRUE(c().IsModel()) << "the action runs once the new model exists";
  }), "change");
  EXPECT_FALSE(c().IsModel()) << "the old one is gone at once";
  ASSERT_TRUE(scene.Until([&] { return actions == 1; }));
  EXPECT_EQ(c().model()->name(), "01010101") << "from the catalog";
  scene.Frames(1);
  EXPECT_FALSE(first) << "the old model is gone";

  // The action is optional, and a null one must not stop the new model from being created.
  c().StartTask(c().ChangeModel("01010201", nullptr), "change without an action");
  ASSERT_TRUE(scene.Until([&] { return c().IsModel(); }));
  EXPECT_EQ(c().model()->name(), "01010201");
}

TEST_F(MenuModelControllerTest, AModelThatCannotBeHadEndsWithNoModelAndTheImageShown) {
  RepositoryManager* repositories = RepositoryManager::InScene(scene.engine);
  // The flag is raised here so the end of the test can see that a failed change lowers it as well.
  // Both steps are skipped when the scene has no repository manager.
  if (repositories) repositories->userInformationRepository.isDressUp = true;
  // These few bytes make the built-in model findable but not loadable, which is a different
  // failure from a missing file and has its own message.
  scene.resources.AddBytes("Models/02010201.nkmodel", {'N', 'K', 'M', 'O', 'D', 'E', 'L', '1', 9});
  // One case for each way to fail: category 01 looks in the catalog and finds nothing, category 02
  // looks in the built-in resources and finds nothing, and the last finds data it cannot use.
  const struct {
    std::string name;
    std::string says;
  } cases[] = {{"04010101", "\"04010101\" is not in the content catalog"},
               {"04010201", "\"Models/04010201\" is not in the built-in resources"},
               {"02010201", "\"02010201\" is broken"}};
  for (const auto& k : cases) {
    LogCapture log;
    // Hiding the image first gives the alpha check its meaning: the 1 afterwards must have been
    // set by the failed change, which would otherwise leave the character's place invisible.
    c().SetModelOpacity(0);
    int actions = 0;
    c().StartTask(c().ChangeModel(k.name, [&] { ++actions; }), "change");
    // The action runs on failure too. A caller that waits for it would hang if a failed load
    // simply ended the task.
    ASSERT_TRUE(scene.Until([&] { return actions == 1; })) << k.name << ": the change does not wait for ever";
    EXPECT_FALSE(c().IsModel());
    EXPECT_EQ(c().rawImage()->color().a, 1) << k.name;
    EXPECT_TRUE(log.Contains(k.says)) << log.Text();
  }
  if (repositories) EXPECT_FALSE(repositories->userInformationRepository.isDressUp);
}

TEST_F(MenuModelControllerTest, ADestroyThatOvertakesALoadingCreationLeavesNoStaleModel) {
  c().StartTask(c().CreateModel("01010101"), "slow");  // from the catalog: a few frames
  c().ModelDestroy();
  c().StartTask(c().CreateModel("01010201"), "second");
  // Long enough for the slow first load to finish as well, so a model that arrived after its
  // destroy would show up in the count below.
  scene.Frames(30);
  ASSERT_TRUE(c().IsModel());
  EXPECT_EQ(c().model()->name(), "01010201");
  int models = 0;
  // Models are root objects of the active scene. The comparison adds 1 for each root that carries
  // a LayeredModel and 0 for the others.
  for (GameObject* root : scene.engine.scenes().active().Roots()) models += root->GetComponent<LayeredModel>() != nullptr;
  EXPECT_EQ(models, 1);
}

TEST_F(MenuModelControllerTest, TheExtraImageTakesColourAndDestroyUntilItGoes) {
  ASSERT_TRUE(scene.Create("01010201"));
  c().NewModelMove(0.5f, MovePoint::MenuLeft);  // none yet: nothing
  GameObject& layout = RectTransform::CreateChild(*scene.canvas, "ShopLayout").gameObject();
  // Gives the layout a child before the image is made, so the check on child 0 proves that the new
  // image is inserted first and not appended.
  RectTransform::CreateChild(layout, "Button");
  GameObject* extra = c().NewModelImageCreateRet(layout, 1508, 1508, -236, 615, 0);
  ASSERT_NE(extra, nullptr);
  EXPECT_EQ(layout.GetChild(0).name(), extra->name()) << "behind the layout's other children";
  EXPECT_EQ(extra->GetComponent<RawImage>()->texture(), c().renderTex());
  EXPECT_EQ(RectTransform::Find(*extra)->sizeDelta, (Vec2{1508, 1508}));
  // While the extra image exists it receives the opacity instead of the main one, and ModelDestroy
  // clears its alpha in the same way. Once NewModelImageDestroy has run, the same call reaches the
  // main image again.
  c().SetModelOpacity(0);
  EXPECT_EQ(extra->GetComponent<RawImage>()->color().a, 0);
  EXPECT_EQ(c().modelImage()->GetComponent<RawImage>()->color().a, 1) << "the main image keeps its alpha";
  c().SetModelOpacity(1);
  c().ModelDestroy();
  EXPECT_EQ(extra->GetComponent<RawImage>()->color().a, 0);
  EXPECT_EQ(c().modelImage()->GetComponent<RawImage>()->color().a, 1);
  c().NewModelImageDestroy();
  c().SetModelOpacity(0);
  EXPECT_EQ(c().modelImage()->GetComponent<RawImage>()->color().a, 0) << "the main image again";
  // Only 0 and 1 have an effect here. The alpha stays at 0, where it would have risen if 5 were
  // clamped to 1.
  c().SetModelOpacity(5);
  EXPECT_EQ(c().modelImage()->GetComponent<RawImage>()->color().a, 0) << "other values do nothing";
}

TEST_F(MenuModelControllerTest, ATapReportsItsTagOnceAndIgnoresWhereTheImageStands) {
  ASSERT_TRUE(scene.Create("01010201"));
  std::vector<std::string> tags;
  Connection listen = c().tapped.Connect([&](const std::string& tag) { tags.push_back(tag); });
  c().SetModelPoint(MovePoint::MenuCenter);
  InputSystem& input = InputSystem::Of(scene.engine);
  // The press is held for one frame and followed by three more after the release, so a tag
  // reported on every frame would appear several times in the list.
  auto tap = [&](Vec2 at) {
    input.Press(0, at);
    scene.Frames(1);
    input.Release(0);
    scene.Frames(3);
  };
  tap(test::CharacterScene::ScreenPointOf({0, 0.4f}));
  tap(test::CharacterScene::ScreenPointOf({0, -0.5f}));
  EXPECT_EQ(tags, (std::vector<std::string>{"Head", "Body"})) << "each press once, though the check runs every frame";
  tap(test::CharacterScene::ScreenPointOf({0.7f, 0.4f}));
  EXPECT_EQ(tags.size(), 2u) << "a press beside the model";

  // The hit test answers for the model's place, not the image's.
  c().SetModelPoint(MovePoint::MenuOutLeft);
  tap(test::CharacterScene::ScreenPointOf({0, 0.4f}));
  EXPECT_EQ(tags.back(), "Head");
  EXPECT_EQ(tags.size(), 3u);

  // A dialog in front takes the tap.
  GameObject& dialogs = scene.engine.scenes().active().CreateObject("UIDialogManager");
  UIDialogManager& manager = dialogs.AddComponent<UIDialogManager>();
  // An object under frontParent is enough to block the tap. It needs no dialog component of its
  // own.
  manager.frontParent = &dialogs.AddChild("Front");
  manager.frontParent->AddChild("SomeDialog");
  tap(test::CharacterScene::ScreenPointOf({0, 0.4f}));
  EXPECT_EQ(tags.size(), 3u);
}

TEST_F(MenuModelControllerTest, LipSyncWaitsForAVoiceAndOpensTheMouthByItsLoudness) {
  ASSERT_TRUE(scene.Create("01010201"));
  // The task keeps running beside the frames: it takes the mouth off its source while the voice is
  // silent and attaches it again when the voice plays.
  c().StartTask(c().SetLipSync(), "lip sync");
  scene.Frames(3);
  auto* mouth = c().model()->GetComponent<ModelAudioMouthInput>();
  EXPECT_EQ(mouth->source(), nullptr) << "detached while no voice plays";
  AudioSource& voice = *scene.sound->GetVoiceAudioSource();
  std::vector<float> samples(48000, 0.0f);
  // One second of sound at 48000 samples: a square wave of constant loudness for the first half,
  // then silence. After 12 frames, about 0.2 seconds, the voice is still in the loud half, and
  // after 42 frames, about 0.7 seconds, it is in the silent one.
  for (std::size_t i = 0; i < 24000; ++i) samples[i] = 0.6f * (i % 40 < 20 ? 1.0f : -1.0f);
  voice.SetClip(AudioClip::FromSamples("vo_01_0002", 48000, 1, samples));
  voice.Play();
  scene.Frames(2);
  EXPECT_EQ(mouth->source(), &voice);
  scene.Frames(10);
  EXPECT_GT(Effective("ParamMouthOpenY"), 0.9f) << "a loud voice";
  scene.Frames(30);
  EXPECT_EQ(Effective("ParamMouthOpenY"), 0) << "its silent half";
}

// Calls each forwarder with arguments that would be valid on a model, so only the missing model
// can make them do nothing. Selecting an accessory must not write the worn record either, or the
// record would name something that was never put on.
TEST_F(MenuModelControllerTest, EveryForwarderDoesNothingWithoutAModel) {
  c().MotionChange(3);
  c().ModelExpressionChange(2);
  c().SetAnimationLoop(1);
  c().SetEndMotion(1);
  c().SetSplitVoicePlay(1);
  c().SetSplitEndMotion();
  c().StartEndMotion();
  c().SetCheekParameter(1);
  c().AccesaryDisplay();
  c().AccesarySelect(2, 110);
  c().RemoveAccessary(2);
  c().StartTask(c().SetLipSync(), "lip sync");
  EXPECT_FALSE(c().CheckDefaultMotion());
  EXPECT_EQ(UserStatusManager::Of(scene.engine).character_accessary_head, 0) << "no model, no record";
  scene.Frames(2);
  EXPECT_FALSE(c().IsModel());

  ASSERT_TRUE(scene.Create("01010201"));
  // The same call as above now reaches the expression controller, which shows that the earlier
  // silence came from the missing model.
  c().ModelExpressionChange(1);
  EXPECT_EQ(c().expressionController()->currentExpressionIndex, 1);
}

}  // namespace
}  // namespace nk
