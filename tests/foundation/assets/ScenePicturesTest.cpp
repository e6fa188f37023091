/*
 * Tests when a scene's pictures are decoded and when they reach the slots and images that asked
 * for them. While a scene is being built a request leaves a sprite without pixels in place, and
 * the scene is held back until the decodes have finished; in a live scene the picture is set at
 * once. Pictures on hidden or inactive objects wait until they are first shown, and a backdrop can
 * be decoded without holding the scene. A waiting sprite that was replaced meanwhile, or whose
 * owner is gone, is left alone.
 */
#include "foundation/assets/ScenePictures.h"

#include <gtest/gtest.h>

#include <memory>

#include "foundation/assets/PictureCache.h"
#include "platform/canvas/Image.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneBuilding.h"
#include "platform/core/SceneManager.h"
#include "tests/support/Stepping.h"
#include "tests/support/TempResources.h"

namespace nk {
namespace {

// What a scene's code keeps for later: the sprites it swaps in.
class Keeper final : public Component {
 public:
  // Slots that the loader fills later by reference, so they are valid just as long as this
  // component lives.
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
    // The builder stores plain pointers into the scene it makes. The scene owns the objects, so
    // keeper and image must not be used once their object is destroyed.
    engine.scenes().Register("Next", [this](Scene& scene) {
      GameObject& object = scene.CreateObject("Keeper");
      keeper = &object.AddComponent<Keeper>();
      LoadSpriteInto(*keeper, keeper->on, "Sprite/Home/on", {1, 1, 1, 1});
      LoadSpriteInto(*keeper, keeper->off, "Sprite/Home/off");
      LoadSpriteInto(*keeper, keeper->broken, "Sprite/Home/broken");
      image = &object.AddComponent<Image>();
      // Asks for the same file as the slot "off" but with a border of its own, so one decode has
      // to serve two different sprites.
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
  // The builder runs inside this call, so keeper and image are set as soon as it returns, before
  // any frame is stepped.
  auto load = engine.scenes().LoadAsync("Next");
  ASSERT_TRUE(load);
  ASSERT_TRUE(keeper->on);
  EXPECT_EQ(keeper->on->name, "on") << "a sprite of the name without pixels waits in the slot: the building frame decodes nothing";
  EXPECT_FALSE(keeper->on->texture);
  EXPECT_TRUE(load->scene().activationHeld());
  // Something else put into a slot meanwhile stays.
  SpritePtr own = Sprite::Make("own", {1, 1});
  // Replaces the waiting sprite while its decode is still under way; the decode must then not
  // overwrite it.
  keeper->off = own;

  bool checked = false;
  // The pictures are examined at the moment the scene goes live, because looking after the wait
  // could not tell whether they were set before or after it. The flag proves that the handler ran.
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
  // Four requests name three files: on, off and broken. The broken file counts as a decode too.
  EXPECT_EQ(PictureCache::Of(engine).decodeCount(), 3u) << "off once for the slot's and the image's request";
}

TEST_F(ScenePicturesTest, InALiveSceneThePictureIsThereAtOnce) {
  Keeper& live = engine.scenes().active().CreateObject("Live").AddComponent<Keeper>();
  ASSERT_TRUE(engine.scenes().active().live());
  // No frame is stepped between this call and the checks, so the picture has to be decoded inside
  // the call.
  LoadSpriteInto(live, live.on, "Sprite/Home/on");
  ASSERT_TRUE(live.on);
  EXPECT_TRUE(live.on->texture);
  EXPECT_EQ(live.on->size, Vec2(8, 4));
}

TEST_F(ScenePicturesTest, AnOwnerGoneBeforeTheDecodeEndsIsNotWrittenTo) {
  auto load = engine.scenes().LoadAsync("Next");
  ASSERT_TRUE(load);
  // The slots lie inside the component, so a decode that wrote its result without checking the
  // owner would write into freed memory. The image on the same object goes with it.
  keeper->gameObject().Destroy();
  // The scene goes live without the keeper; the decodes finish after it is gone.
  ASSERT_TRUE(testing::StepUntil(engine, [&] { return load->isDone(); }, 60));
  // One more frame, so that work arriving late gets its chance to run before the test ends.
  engine.Step(testing::kFrame);
  EXPECT_EQ(engine.scenes().active().Find("Keeper"), nullptr);
}


// A scene of several screens as a builder makes it: the first screen shown, a screen the
// scene hides as it starts (marked, as the menu kit marks a menu other than the first), an
// inactive object, and a backdrop that the first screen covers.
class HiddenScreensTest : public ::testing::Test {
 protected:
  HiddenScreensTest() {
    // The sizes differ from picture to picture, so a test can tell by size which one reached an
    // image.
    files.AddBytes("Sprite/Home/shown.png", test::MakePng(8, 4));
    files.AddBytes("Sprite/Home/screen.png", test::MakePng(6, 6));
    files.AddBytes("Sprite/Home/inactive.png", test::MakePng(4, 4));
    files.AddBytes("Sprite/Home/behind.png", test::MakePng(2, 2));
    files.Install(engine);
    engine.SetFramesWaitForWorkers(true);
    engine.scenes().Register("Screens", [this](Scene& scene) {
      shown = &scene.CreateObject("Shown").AddComponent<Image>();
      ShowPicture(*shown, "Sprite/Home/shown");
      screen = &scene.CreateObject("Screen");
      // Marked before the child asks for its picture. The object itself stays active; the mark
      // alone tells that the screen will be hidden as the scene starts.
      SceneBuilding::Of(engine).HideAtStart(*screen);
      onScreen = &screen->AddChild("OnScreen").AddComponent<Image>();
      ShowPicture(*onScreen, "Sprite/Home/screen", {1, 1, 1, 1});
      GameObject& off = scene.CreateObject("Inactive");
      inactive = &off.AddComponent<Image>();
      ShowPicture(*inactive, "Sprite/Home/inactive");
      // Switched off after the picture was asked for, so the request was made while the object was
      // still active, and the picture must wait all the same.
      off.SetActive(false);
      behind = &scene.CreateObject("Behind").AddComponent<Image>();
      ShowPicture(*behind, "Sprite/Home/behind");
      DecodeWithoutHolding(*behind);
    });
  }

  std::size_t decodes() { return PictureCache::Of(engine).decodeCount(); }
  // A waiting image already has a sprite, one with a name but no texture, so testing the sprite
  // alone would not do.
  static bool HasPixels(const Image& image) { return image.sprite() && image.sprite()->texture; }

  Engine engine;
  test::TempResources files;
  Image* shown = nullptr;
  GameObject* screen = nullptr;
  Image* onScreen = nullptr;
  Image* inactive = nullptr;
  Image* behind = nullptr;
};

TEST_F(HiddenScreensTest, AHiddenScreensPicturesWaitUntilItFirstOpens) {
  auto load = engine.scenes().LoadAsync("Screens");
  ASSERT_TRUE(load);
  ASSERT_TRUE(testing::StepUntil(engine, [&] { return load->isDone(); }, 60));
  EXPECT_TRUE(HasPixels(*shown)) << "the first screen's picture is set before the scene is live";
  EXPECT_FALSE(HasPixels(*onScreen)) << "awake with the scene, but not decoded as it wakes";
  EXPECT_FALSE(HasPixels(*inactive));
  EXPECT_TRUE(onScreen->fetchPending() && inactive->fetchPending());
  ASSERT_TRUE(onScreen->sprite());
  EXPECT_EQ(onScreen->sprite()->name, "screen") << "the waiting sprite keeps the picture's name";

  // The scene starts and hides the screen; it opens later.
  screen->SetActive(false);
  engine.Step(testing::kFrame);
  EXPECT_FALSE(HasPixels(*onScreen));
  // The count covers the whole engine, including the pictures decoded while loading, so the test
  // compares against this value.
  const std::size_t before = decodes();
  screen->SetActive(true);
  // Checked without stepping a frame: the fetch happens within SetActive.
  ASSERT_TRUE(HasPixels(*onScreen)) << "set as the screen opens, before the frame is drawn";
  EXPECT_EQ(onScreen->sprite()->size, Vec2(6, 6));
  EXPECT_EQ(onScreen->type(), ImageType::Sliced) << "sliced as ShowPicture slices at once";
  EXPECT_EQ(decodes(), before + 1);
  screen->SetActive(false);
  screen->SetActive(true);
  EXPECT_EQ(decodes(), before + 1) << "fetched once";

  inactive->gameObject().SetActive(true);
  EXPECT_TRUE(HasPixels(*inactive)) << "an object inactive when built fetches when first shown";
}

TEST_F(HiddenScreensTest, ACopyMadeBeforeTheFirstShowFetchesItsOwnAndASpriteSetMeanwhileStays) {
  auto load = engine.scenes().LoadAsync("Screens");
  ASSERT_TRUE(load);
  ASSERT_TRUE(testing::StepUntil(engine, [&] { return load->isDone(); }, 60));
  // A template row kept inactive, copied into a list before it was ever shown.
  GameObject& copy = GameObject::Instantiate(inactive->gameObject(), nullptr);
  Image* copied = copy.GetComponent<Image>();
  ASSERT_TRUE(copied);
  copy.SetActive(true);
  ASSERT_TRUE(HasPixels(*copied));
  EXPECT_EQ(copied->sprite()->size, Vec2(4, 4));
  EXPECT_FALSE(HasPixels(*inactive)) << "the template itself is still hidden";

  // Code that sets its own sprite before the screen opens keeps it.
  SpritePtr own = Sprite::Make("own", {1, 1});
  // Setting a sprite cancels the pending fetch. The screen is still active here, so it is switched
  // off and on again to make it open.
  onScreen->SetSprite(own);
  screen->SetActive(false);
  screen->SetActive(true);
  EXPECT_EQ(onScreen->sprite(), own);
  EXPECT_FALSE(onScreen->fetchPending());
}

TEST_F(HiddenScreensTest, ABackdropBehindTheFirstScreenDoesNotHoldTheScene) {
  Image* alone = nullptr;
  // The backdrop gets a scene of its own, because in "Screens" the first screen's picture holds
  // the scene and would hide whether the backdrop does too.
  engine.scenes().Register("Behind", [&](Scene& scene) {
    alone = &scene.CreateObject("Behind").AddComponent<Image>();
    ShowPicture(*alone, "Sprite/Home/behind");
    DecodeWithoutHolding(*alone);
  });
  auto load = engine.scenes().LoadAsync("Behind");
  ASSERT_TRUE(load && alone);
  EXPECT_FALSE(load->scene().activationHeld()) << "the scene may go live before the backdrop is decoded";
  EXPECT_FALSE(HasPixels(*alone));
  // Waits for both, since the scene may be done some frames before the backdrop has its pixels.
  ASSERT_TRUE(testing::StepUntil(engine, [&] { return load->isDone() && HasPixels(*alone); }, 60))
      << "set once decoded";
  EXPECT_EQ(alone->sprite()->size, Vec2(2, 2));
}

}  // namespace
}  // namespace nk
