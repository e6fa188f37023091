/*
 * Tests the controller for story scenes, which keeps up to five models in numbered slots, each
 * with an image of its own. Creation is a task that takes a slot from loading to ready, or back to
 * empty when the model cannot be had. Textures are handed out by order of creation and not by slot
 * number, and the count starts again after ModelDestroy. Placement, fades and moves then work on a
 * slot's image, so a test creates the slot first.
 */
#include "characters/ModelController.h"

#include <gtest/gtest.h>

#include "platform/canvas/RectTransform.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "tests/support/CharacterScene.h"

namespace nk {
namespace {

using testing::kFrame;

// The story models on a stage beside the home model's world.
class ModelControllerTest : public ::testing::Test {
 protected:
  ModelControllerTest() {
    GameObject& stage = RectTransform::CreateChild(*world.canvas, "Stage").gameObject();
    models = &stage.AddComponent<ModelController>();
    world.Frames(1);
  }
  // True means only that the slot has stopped loading. A model that cannot be loaded gives true as
  // well and leaves the slot Empty, so a test that cares has to check the state.
  bool Create(int slot, const std::string& name) {
    models->Run(models->CreateModel(slot, name), "create");
    return world.Until([&] { return models->State(slot) != ModelController::SlotState::Loading; });
  }
  float Alpha(int slot) const { return models->SlotImage(slot)->color().a; }
  Vec2 At(int slot) const { return RectTransform::Find(*models->Image(slot))->anchoredPosition; }

  test::CharacterScene world;
  ModelController* models = nullptr;
};

TEST_F(ModelControllerTest, SlotsTakeTexturesInCreationOrderAndASixthCreationIsRefused) {
  ASSERT_TRUE(Create(2, "03010201"));
  ASSERT_TRUE(Create(0, "01010201"));
  EXPECT_EQ(models->CreationOf(2), 1) << "layer 3 made first shows the first texture";
  EXPECT_EQ(models->CreationOf(0), 2);
  EXPECT_NE(models->SlotImage(0)->texture(), models->SlotImage(2)->texture());
  ASSERT_TRUE(Create(1, "05010201"));
  ASSERT_TRUE(Create(3, "01010201"));
  ASSERT_TRUE(Create(4, "01010201"));
  EXPECT_EQ(models->modelCount(), 5);
  LogCapture capture;
  // Slot 4 is taken and all five are in use. The refused call must leave the model there as it
  // was, which the name shows: it still ends in the slot number and is not the new one.
  models->Run(models->CreateModel(4, "03010201"), "sixth");
  world.Frames(2);
  EXPECT_TRUE(capture.Contains("refused"));
  EXPECT_EQ(models->Model(4)->name(), "01010201_4");
  // The models stand apart: no camera sees another slot's model.
  for (int a = 0; a < 5; ++a)
    for (int b = a + 1; b < 5; ++b)
      EXPECT_GE(std::abs(models->Model(a)->transform().localPosition.y - models->Model(b)->transform().localPosition.y), 60);
  // The home model is another controller: the stage never touches it.
  EXPECT_TRUE(world.Create("01010201"));
  models->ModelDestroy();
  world.Frames(1);
  EXPECT_TRUE(world.controller->IsModel());
  EXPECT_EQ(models->modelCount(), 0);
  // Slot 3 was the fourth creation before the clear, so a 1 here shows that the counter was reset
  // and not carried on.
  ASSERT_TRUE(Create(3, "01010201"));
  EXPECT_EQ(models->CreationOf(3), 1) << "after a clear the next creation is the first again";
}

TEST_F(ModelControllerTest, ANewModelIsInvisibleUntilItsFadeAndPlacesHoldTheirHeight) {
  ASSERT_TRUE(Create(0, "01010201"));
  models->ModelSetDisplay(0);
  EXPECT_EQ(Alpha(0), 0);
  // Only x is given. The height of 753 belongs to character 01, as the list at the end of the test
  // shows, and setting x must not lose it.
  models->ModelPosSet(250, 0);
  EXPECT_EQ(At(0), Vec2(250, 753));
  models->Run(models->ModelFadeInTask(0.5f, 0), "in");
  int frames = 0;
  // The fade runs on until alpha is past 1, so the loop waits for a value above 1 and not equal to
  // it. The limit of 200 frames keeps a stuck fade from hanging the test.
  while (Alpha(0) <= 1 && frames < 200) {
    world.Frames(1);
    ++frames;
  }
  EXPECT_NEAR(frames, 30, 2) << "speed 0.5 is half a second";
  EXPECT_GT(Alpha(0), 1);
  const std::pair<const char*, float> heights[] = {{"01", 753}, {"02", 605}, {"03", 950}, {"04", 946}, {"05", 870}, {"06", 0}};
  for (const auto& [chara, y] : heights) EXPECT_EQ(ModelController::SetImagePos(chara), Vec2(0, y)) << chara;
}

TEST_F(ModelControllerTest, MovesStepByASpeedAndLandOnTheirTarget) {
  ASSERT_TRUE(Create(1, "01010201"));
  models->ModelPosSet(0, 1);
  std::vector<float> xs;
  // Each call moves 40 and returns true on arrival. The seventh call reaches -280, already past
  // -250, and still returns false. The eighth sees the overshoot, sets exactly -250 and returns
  // true, so its position is not in the list.
  for (int i = 0; i < 20 && !models->MovingModel(40, -250, 1, 1); ++i) xs.push_back(At(1).x);
  const std::vector<float> expected = {-40, -80, -120, -160, -200, -240, -280};
  EXPECT_EQ(xs, expected);
  EXPECT_EQ(At(1).x, -250);
  for (int i = 0; i < 10; ++i) EXPECT_FALSE(models->MovingModel(40, 0, 2, 1)) << "direction 2 never moves or ends";
  EXPECT_EQ(At(1).x, -250);
}

TEST_F(ModelControllerTest, SlotsOutsideTheFiveAndMissingModelsAreLoggedNotTouched) {
  LogCapture capture;
  models->ModelPosSet(100, 5);
  models->ModelSetDisplay(-1);
  models->Run(models->CreateModel(7, "01010201"), "bad");
  models->Run(models->ModelFadeInTask(0.5f, 9), "bad");
  EXPECT_TRUE(capture.Contains("slot 5 ignored"));
  EXPECT_TRUE(capture.Contains("slot 7 ignored"));
  // A model the content lacks leaves its slot empty; a fade waiting on it does not hang.
  ASSERT_TRUE(Create(2, "04019901"));
  EXPECT_EQ(models->State(2), ModelController::SlotState::Empty);
  TaskHandle fade = models->StartTask(models->ModelFadeInTask(0.5f, 2), "fade");
  EXPECT_TRUE(world.Until([&] { return fade.done(); }));
  EXPECT_TRUE(capture.Contains("could not be created"));
}

}  // namespace
}  // namespace nk
