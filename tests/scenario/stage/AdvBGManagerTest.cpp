/*
 * Drives a background manager frame by frame against a few tiny pictures in a temporary resource
 * folder. A test fills bgNameList and runs PreLoadBg, then asks for a picture with Show and steps
 * the engine until IsPrepare says the story may go on. What the change left behind is read from
 * the controller of layer 0: the id, the alpha, the tone and the sprite in use. The image shake is
 * the exception, since its time is stepped by hand without the engine.
 */
#include "scenario/stage/AdvBGManager.h"

#include <gtest/gtest.h>

#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/PixelTexture.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "tests/support/CanvasFixture.h"
#include "tests/support/Stepping.h"
#include "tests/support/TempResources.h"

namespace nk {
namespace {

using testing::kFrame;

class AdvBGManagerTest : public ::testing::Test {
 protected:
  AdvBGManagerTest() {
    // Several tests bound a load by a number of frames, so frames must not run ahead of the worker
    // threads.
    engine.SetFramesWaitForWorkers(true);
    for (const char* name : {"bg_0001", "bg_0002", "bg_12", "st_0001"})
      files.AddBytes(std::string("Image/") + name + ".png", test::MakePng(4, 4));
    // These bytes do not decode as a PNG, which gives a file that exists but cannot be shown, next
    // to names that have no file at all.
    files.Add("Image/bg_0009.png", "not a picture");
    files.Install(engine);
    RectTransform& canvas = test::MakeCanvas(engine);
    root = &RectTransform::CreateChild(canvas.gameObject(), "BgRoot");
    bg._rootObj = &root->gameObject();
    Run(bg.InitWork());
  }
  // Steps at most 600 frames, so a task that hangs fails the test instead of blocking it. The
  // fatal assertion needs a void function and so cannot stand in the constructor itself; when it
  // fails it leaves only Run, and the caller goes on.
  void Run(Task<void> task) {
    TaskHandle handle = engine.tasks().Start(std::move(task), "test");
    ASSERT_TRUE(testing::StepUntil(engine, [&] { return handle.done(); }, 600));
  }
  void Show(const std::string& name, bool still = false) {
    if (still) {
      bg.SetPreLoadStill(name, 0, 0, 0);
    } else {
      bg.SetPreLoadBg(name, 0, 0, 0);
    }
  }
  // Returns 0 when the manager is ready already, and 200 when it never becomes ready, which breaks
  // the callers' upper bounds.
  int FramesToPrepare() {
    int frames = 0;
    while (!bg.IsPrepare() && frames < 200) {
      engine.Step(kFrame);
      ++frames;
    }
    return frames;
  }
  BgController& Layer0() { return *bg.GetBgByMngIdx(0)->controller(); }

  Engine engine;
  test::TempResources files;
  RectTransform* root = nullptr;
  // Declared after the engine because it is built from it; members are destroyed in reverse, so
  // the manager also goes first.
  AdvBGManager bg{engine};
};

// The mark may stand inside the name and a minus sign is accepted, but the rest must be a number
// to its end: "bg_12a" gives no id rather than 12.
TEST(AdvBGId, TheNumberAfterTheFirstBgMark) {
  const std::pair<const char*, std::optional<int>> cases[] = {
      {"bg_0012", 12}, {"bg_7", 7}, {"xbg_0003", 3}, {"bg_", std::nullopt}, {"0", std::nullopt},
      {"st_0001", std::nullopt}, {"bg_12a", std::nullopt}, {"bg_-3", -3}};
  for (const auto& [name, id] : cases) EXPECT_EQ(AdvBG::IdOf(name), id) << name;
}

TEST_F(AdvBGManagerTest, PreloadLoadsEachNameOnceInOrderAndRemembersMissingOnes) {
  LogCapture capture;
  bg.bgNameList = {"bg_0001", "0", "bg_0001", "bg_0009", "bg_missing", "bg_0002"};
  Run(bg.PreLoadBg());
  // The four are bg_0001, bg_0009, bg_missing and bg_0002: a load that fails counts too.
  EXPECT_EQ(bg.loadCount(), 4) << "\"0\" loads nothing and a repeat is passed over";
  EXPECT_TRUE(bg.preloaded().at("bg_0001"));
  EXPECT_FALSE(bg.preloaded().at("0"));
  EXPECT_FALSE(bg.preloaded().at("bg_0009"));
  EXPECT_FALSE(bg.preloaded().at("bg_missing"));
  EXPECT_TRUE(capture.Contains("no picture \"bg_missing\""));
  bg.bgNameList = {"bg_0002", "st_0001"};
  Run(bg.PreLoadBg());
  // Only st_0001 is new in the second list, so the count rises from 4 to 5.
  EXPECT_EQ(bg.loadCount(), 5) << "a name an earlier file preloaded is not loaded again";
}

TEST_F(AdvBGManagerTest, FirstPictureIsOpaqueAtOnceAndTheNextCrossFadesOverSixteenFrames) {
  bg.bgNameList = {"bg_0001", "bg_0002", "bg_12", "st_0001"};
  Run(bg.PreLoadBg());
  Show("bg_0001");
  EXPECT_LE(FramesToPrepare(), 2);
  EXPECT_EQ(Layer0().currentId(), 1);
  EXPECT_EQ(Layer0().CurrentAlpha(), 1);
  Show("bg_0002");
  std::vector<float> alphas;
  // The alpha is kept after each frame; the limit of 40 ends the loop if the fade never completes.
  while (!bg.IsPrepare() && alphas.size() < 40) {
    engine.Step(kFrame);
    alphas.push_back(Layer0().CurrentAlpha());
  }
  // Fatal, because the loop below indexes the first 15 values.
  ASSERT_GE(alphas.size(), 16u);
  // The alpha after frame k is k/16, so 0.25 after the fourth and 0.9375 after the fifteenth.
  for (int k = 1; k <= 15; ++k) EXPECT_NEAR(alphas[static_cast<std::size_t>(k - 1)], k / 16.0f, 1e-5f) << k;
  EXPECT_EQ(Layer0().currentId(), 2);
  // The same background, or another name of the same number, changes nothing.
  Show("bg_0002");
  EXPECT_TRUE(bg.IsPrepare());
  Show("bg_12");
  FramesToPrepare();
  // No file has this name. It is not missed, because bg_0012 and bg_12 both give id 12, which is
  // on screen already.
  Show("bg_0012");
  EXPECT_LE(FramesToPrepare(), 2);
  EXPECT_EQ(Layer0().currentId(), 12);
  // Each still gets an id of its own, so the same still twice cross-fades twice.
  Show("st_0001", true);
  EXPECT_GE(FramesToPrepare(), 16);
  Show("st_0001", true);
  EXPECT_GE(FramesToPrepare(), 16);
  EXPECT_EQ(Layer0().currentId(), AdvBG::kFirstStillId + 1);
}

TEST_F(AdvBGManagerTest, AMissingPictureLeavesThePreviousOneAndNothingWaits) {
  bg.bgNameList = {"bg_0001", "bg_0009"};
  Run(bg.PreLoadBg());
  Show("bg_0001");
  FramesToPrepare();
  Show("bg_0009");
  // The preload has already recorded this name as failed, so nothing is loaded and there is
  // nothing to wait for.
  EXPECT_LE(FramesToPrepare(), 1);
  EXPECT_EQ(Layer0().currentId(), 1);
  // A name the preload did not see is loaded when it is shown; the story waits for it.
  Show("bg_0002");
  EXPECT_FALSE(bg.IsPrepare());
  EXPECT_LT(FramesToPrepare(), 60);
  EXPECT_EQ(Layer0().currentId(), 2);
  // Neither preloaded nor on disk: the load is tried and fails, and the wait must still end with
  // the old picture in place.
  Show("bg_never");
  EXPECT_LT(FramesToPrepare(), 60);
  EXPECT_EQ(Layer0().currentId(), 2);
}

TEST_F(AdvBGManagerTest, AToneLastsUntilTheNextSwitch) {
  bg.bgNameList = {"bg_0001", "bg_0002"};
  Run(bg.PreLoadBg());
  Show("bg_0001");
  FramesToPrepare();
  // Kept to tell the toned sprite from the original, which a reset must bring back as the very
  // same object.
  const SpritePtr plain = Layer0().CurrentImage()->sprite();
  bg.MonoTone();
  // The toned picture is not there at once, so the test waits for the sprite to change before
  // reading its pixels.
  ASSERT_TRUE(testing::StepUntil(engine, [&] { return Layer0().CurrentImage()->sprite() != plain; }, 60));
  const auto* pixels = dynamic_cast<const PixelTexture*>(Layer0().CurrentImage()->sprite()->texture.get());
  ASSERT_TRUE(pixels);
  EXPECT_EQ(pixels->pixels()[0], pixels->pixels()[1]);
  EXPECT_EQ(pixels->pixels()[1], pixels->pixels()[2]) << "monotone: grey";
  bg.Sepia();
  engine.Step(kFrame);
  bg.BgMaterialReset();
  // Five more frames give the sepia picture time to finish; if it were still applied when ready,
  // it would replace the plain sprite here.
  for (int i = 0; i < 5; ++i) engine.Step(kFrame);
  EXPECT_EQ(Layer0().CurrentImage()->sprite(), plain) << "a reset wins over a tone still being made";
  bg.Sepia();
  Show("bg_0002");
  FramesToPrepare();
  EXPECT_EQ(Layer0().tone(), BgTone::Normal);
  EXPECT_EQ(Layer0().CurrentImage()->sprite(), Layer0().current());
}

TEST_F(AdvBGManagerTest, ImageShakeMakesItsBumpsAndEndsAtRest) {
  AdvBG& layer = *bg.GetBgByMngIdx(0);
  int draws = 0;
  // Returning the upper bound makes the shake repeatable, and the counter shows how often a new
  // offset was drawn.
  layer.random = [&draws](float, float hi) {
    ++draws;
    return hi;
  };
  layer.SetPosition(0, 0);
  layer.SetTgtShake(32, 32, 0, 0.3f, 3);
  for (int i = 0; i < 30; ++i) layer.StepShake(0.0125f);
  EXPECT_EQ(draws, 6) << "three bumps, each a fresh x and y";
  // The first 30 steps cover 0.375 s, past the 0.3 s passed in; these ten take it to 0.5 s, by
  // when the layer must be back where SetPosition put it.
  for (int i = 0; i < 10; ++i) layer.StepShake(0.0125f);
  EXPECT_FALSE(layer.shaking());
  EXPECT_EQ(layer.position(), Vec3(0, 0, 0));
  EXPECT_EQ(bg.GetBgByMngIdx(2), nullptr);
  EXPECT_EQ(bg.GetBgByMngIdx(-1), nullptr);
}

}  // namespace
}  // namespace nk
