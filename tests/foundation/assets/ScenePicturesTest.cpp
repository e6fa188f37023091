#include "foundation/assets/ScenePictures.h"

#include <gtest/gtest.h>

#include <memory>

#include "foundation/assets/PictureCache.h"
#include "platform/canvas/Image.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "tests/support/Stepping.h"
#include "tests/support/TempResources.h"

namespace nk {
namespace {

// What a scene's code keeps for later: the sprites it swaps in.
class Keeper final : public Component {
 public:
  SpritePtr on, off, broken;
};

class ScenePicturesTest : public ::testing::Test {
 protected:
  ScenePicturesTest() {
    files.AddBytes("Sprite/Home/on.png", test::MakePng(8, 4));
    files.AddBytes("Sprite/Home/off.png", test::MakePng(6, 6));
    files.Add("Sprite/Home/broken.png", "not a picture");
    files.Install(engine);
    engine.SetFramesWaitForWorkers(true);
    engine.scenes().Register("Next", [this](Scene& scene) {
      GameObject& object = scene.CreateObject("Keeper");
      keeper = &object.AddComponent<Keeper>();
      LoadSpriteInto(*keeper, keeper->on, "Sprite/Home/on", {1, 1, 1, 1});
      LoadSpriteInto(*keeper, keeper->off, "Sprite/Home/off");
      LoadSpriteInto(*keeper, keeper->broken, "Sprite/Home/broken");
      image = &object.AddComponent<Image>();
      ShowPicture(*image, "Sprite/Home/off", {2, 2, 2, 2});
    });
  }

  Engine engine;
  test::TempResources files;
  Keeper* keeper = nullptr;
  Image* image = nullptr;
};

TEST_F(ScenePicturesTest, ASceneBeingBuiltDecodesNothingAndGoesLiveOnlyWithEveryPictureSet) {
  Log::SetMinimumLevel(LogLevel::Error);  // the broken picture's warning
  auto load = engine.scenes().LoadAsync("Next");
  ASSERT_TRUE(load);
  ASSERT_TRUE(keeper->on);
  EXPECT_EQ(keeper->on->name, "on") << "a sprite of the name without pixels waits in the slot: the building frame decodes nothing";
  EXPECT_FALSE(keeper->on->texture);
  EXPECT_TRUE(load->scene().activationHeld());
  // Something else put into a slot meanwhile stays.
  SpritePtr own = Sprite::Make("own", {1, 1});
  keeper->off = own;

  bool checked = false;
  Connection watch = engine.scenes().sceneActivated.Connect([&](const std::string&) {
    checked = true;
    ASSERT_TRUE(keeper->on && keeper->on->texture) << "set before the scene is live";
    EXPECT_EQ(keeper->on->size, Vec2(8, 4));
    EXPECT_EQ(keeper->on->border, (SpriteBorder{1, 1, 1, 1}));
    ASSERT_TRUE(image->sprite() && image->sprite()->texture);
    EXPECT_EQ(image->type(), ImageType::Sliced);
  });
  ASSERT_TRUE(testing::StepUntil(engine, [&] { return load->isDone(); }, 60));
  EXPECT_TRUE(checked);
  EXPECT_EQ(keeper->off, own);
  EXPECT_EQ(keeper->broken, nullptr) << "a broken picture leaves the slot empty, as at once";
  EXPECT_EQ(PictureCache::Of(engine).decodeCount(), 3u) << "off once for the slot's and the image's request";
}

TEST_F(ScenePicturesTest, InALiveSceneThePictureIsThereAtOnce) {
  Keeper& live = engine.scenes().active().CreateObject("Live").AddComponent<Keeper>();
  ASSERT_TRUE(engine.scenes().active().live());
  LoadSpriteInto(live, live.on, "Sprite/Home/on");
  ASSERT_TRUE(live.on);
  EXPECT_TRUE(live.on->texture);
  EXPECT_EQ(live.on->size, Vec2(8, 4));
}

TEST_F(ScenePicturesTest, AnOwnerGoneBeforeTheDecodeEndsIsNotWrittenTo) {
  auto load = engine.scenes().LoadAsync("Next");
  ASSERT_TRUE(load);
  keeper->gameObject().Destroy();
  // The scene goes live without the keeper; the decodes finish after it is gone.
  ASSERT_TRUE(testing::StepUntil(engine, [&] { return load->isDone(); }, 60));
  engine.Step(testing::kFrame);
  EXPECT_EQ(engine.scenes().active().Find("Keeper"), nullptr);
}

}  // namespace
}  // namespace nk
