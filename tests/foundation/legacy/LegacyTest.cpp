/*
 * Checks easing curves, a timed move that uses them, and scene changes hidden behind a fading
 * image. TweenAnimFilter turns progress from 0 to 1 into an eased share, and MOVE_STATE applies
 * that share between two points over a duration. FadeManager's LoadLevel fades out, has the scene
 * changed and fades in again, while SceneLoader keeps track of the current scene and refuses
 * overlapping replacements. Time moves only by hand, through update calls or engine steps.
 */
#include <gtest/gtest.h>

#include <vector>

#include "foundation/legacy/FadeManager.h"
#include "foundation/legacy/MOVE_STATE.h"
#include "foundation/legacy/SceneLoader.h"
#include "foundation/legacy/TweenAnimFilter.h"
#include "platform/canvas/RectTransform.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "tests/support/Stepping.h"

namespace nk {
namespace {

// The curves at a quarter, a half and three quarters of the way, as computed apart.
TEST(TweenAnimFilter, CurvesMatchTheirSampledValues) {
  struct Case {
    MoveType type;
    std::vector<float> atQuarters;
  };
  // EaseIn at a half is 1 - cos(45°) = 0.2928932, EaseOut is sin(45°) = 0.7071068, and
  // EaseIn_Pow2dot5 is 0.5 to the power 2.5 = 0.1767767. The Back curves leave the range from 0 to
  // 1 on the way, so users of a share must not assume that range. EaseInBack_Hermit_m60_70 mirrors
  // EaseOutBack_Hermit_70_m60: 1 - 1.2741093 = -0.2741093. The type cast from 40 gives the linear
  // values.
  const std::vector<Case> cases = {
      {MoveType::Linear, {0.25f, 0.5f, 0.75f}},
      {MoveType::EaseIn, {0.0761205f, 0.2928932f, 0.6173166f}},
      {MoveType::EaseOut, {0.3826834f, 0.7071068f, 0.9238796f}},
      {MoveType::EaseInOut, {0.25f, 0.5f, 0.75f}},
      {MoveType::EaseIn_Pow2dot5, {0.03125f, 0.1767767f, 0.4871393f}},
      {MoveType::EaseOut_Pow0dot4, {0.5743492f, 0.7578583f, 0.8913012f}},
      {MoveType::EaseOut_Hermit_56_0, {0.3661229f, 0.6865537f, 0.9137076f}},
      {MoveType::EaseOut_Hermit_70_0, {0.5426140f, 0.8434347f, 0.9725380f}},
      {MoveType::EaseOutBack_Hermit_78_0, {0.8178386f, 1.0880788f, 1.0642795f}},
      {MoveType::EaseOutBack_Hermit_70_m60, {0.6431378f, 1.1114981f, 1.2741093f}},
      {MoveType::EaseInBack_Hermit_m60_70, {-0.2741093f, -0.1114981f, 0.3568622f}},
      {MoveType::EaseInBack_Hermit_m75_72, {-0.5128361f, -0.3512168f, 0.2360109f}},
      {MoveType::PingPong_Sin, {0.5f, 1.0f, 0.5f}},
      {static_cast<MoveType>(40), {0.25f, 0.5f, 0.75f}},
  };
  for (const Case& c : cases) {
    for (int i = 0; i < 3; ++i)
      EXPECT_NEAR(TweenAnimFilter(0.25f * static_cast<float>(i + 1), c.type), c.atQuarters[i], 2e-6f)
          << "curve " << static_cast<int>(c.type) << " at " << (i + 1) << "/4";
    // The ping-pong goes out and comes back, so it ends at 0 and must skip the check for 1 below.
    if (c.type == MoveType::PingPong_Sin) {
      EXPECT_NEAR(TweenAnimFilter(0, c.type), 0, 1e-6f);
      EXPECT_NEAR(TweenAnimFilter(1, c.type), 0, 1e-6f);
      continue;
    }
    EXPECT_NEAR(TweenAnimFilter(0, c.type), 0, 1e-6f) << static_cast<int>(c.type);
    EXPECT_NEAR(TweenAnimFilter(1, c.type), 1, 1e-6f) << static_cast<int>(c.type);
  }
}

TEST(MOVE_STATE, MovesAlongItsCurveAndEndsAtTheTarget) {
  MOVE_STATE move;
  // The target comes first and the start second. Each axis has its own distance, so mixed-up axes
  // would show.
  move.setMove(Vec3(2, 1, 3), Vec3(0, 0, 0), 0.2f, MoveType::PingPong_Sin);
  EXPECT_TRUE(move.isMove());
  // 0.1 of 0.2 seconds is half the way, where the ping-pong's share is 1: the move stands at its
  // target.
  const Vec3 half = move.update(0.1f);
  EXPECT_NEAR(half.x, 2, 1e-5f);
  EXPECT_NEAR(half.y, 1, 1e-5f);
  EXPECT_NEAR(half.z, 3, 1e-5f);
  EXPECT_TRUE(move.isMove());
  // The time would be 0.1 + 0.15 = 0.25, but it is held at 0.2, so the curve is read at exactly 1
  // and not beyond.
  const Vec3 end = move.update(0.15f);
  EXPECT_FALSE(move.isMove()) << "past the duration the move ends";
  EXPECT_NEAR(end.x, 0, 1e-5f) << "held at the duration: the ping-pong is back";
  EXPECT_EQ(move._frame, 0.2f);

  // With no duration the first update ends the move at its target, even when no time has passed.
  move.setMove(5, 6, 7, Vec3(1, 1, 1), 0, MoveType::EaseOut);
  const Vec3 atOnce = move.update(0);
  EXPECT_EQ(atOnce.x, 5);
  EXPECT_EQ(atOnce.y, 6);
  EXPECT_EQ(atOnce.z, 7);
  EXPECT_FALSE(move.isMove());
  EXPECT_EQ(move.getMovePos().z, 7);
}

class LegacySceneTest : public ::testing::Test {
 protected:
  LegacySceneTest() {
    engine.scenes().Register("Sample", [](Scene& scene) { scene.CreateObject("SampleRoot"); });
    engine.scenes().Register("Extra", [](Scene& scene) { scene.CreateObject("ExtraRoot"); });
    loader = &engine.scenes().active().CreateObject("SceneLoader").AddComponent<SceneLoader>();
    GameObject& fader = engine.scenes().active().CreateObject("FadeManager");
    canvas = &fader.AddComponent<Canvas>();
    RectTransform& image = RectTransform::CreateChild(fader, "FadeImage");
    // Canvas and image are linked before the first frame is stepped, so the manager goes through
    // no frame without them.
    manager = &fader.AddComponent<FadeManager>();
    manager->_canvas = canvas;
    manager->_fadeImage = &image.gameObject().AddComponent<Image>();
    engine.Step(testing::kFrame);
  }

  Engine engine;
  SceneLoader* loader = nullptr;
  Canvas* canvas = nullptr;
  FadeManager* manager = nullptr;
};

TEST_F(LegacySceneTest, TheFaderStartsCoveringAndALaterCopyRemovesItself) {
  EXPECT_EQ(manager->GetFadeStatus(), FADE_STATUS::FADE);
  EXPECT_EQ(manager->GetFadeAlpha(), 1);
  EXPECT_FALSE(manager->isFadeOut());
  LogCapture log;
  GameObject& copy = engine.scenes().active().CreateObject("FadeManager2");
  copy.AddComponent<FadeManager>();
  engine.Step(testing::kFrame);
  // Inactive objects are searched too, so a copy that was merely switched off would still be
  // found.
  EXPECT_EQ(engine.scenes().Find("FadeManager2", Inactive::Include), nullptr);
  EXPECT_TRUE(log.Contains("fademanager destroy!!"));
  EXPECT_EQ(FadeManager::InScene(engine), manager);
}

TEST_F(LegacySceneTest, LoadLevelFadesOutChangesSceneAndFadesIn) {
  auto running = engine.tasks().Start(manager->LoadLevel("Sample", 0.5f, true, SceneAdd::Replace, FadeOver::Over), "test");
  // A quarter of a second is half of the 0.5 second fade, hence an alpha near 0.5; the tolerance
  // of 0.05 equals 0.025 seconds of fading.
  engine.StepSeconds(0.25);
  EXPECT_EQ(manager->GetFadeStatus(), FADE_STATUS::FADE_OUT);
  EXPECT_EQ(canvas->sortingOrder, FadeManager::OVER_FADE_PRIORITY);
  EXPECT_NEAR(manager->GetFadeAlpha(), 0.5f, 0.05f);
  ASSERT_TRUE(testing::StepUntil(engine, [&] { return engine.scenes().active().name() == "Sample"; }, 120));
  EXPECT_EQ(loader->GetCurrentScene(), "Sample");
  // The bundle name was not passed in: LoadLevel gives the loader one made from the scene's name.
  EXPECT_EQ(loader->GetCurrentBundle(), "scenes/Sample");
  ASSERT_TRUE(testing::StepUntil(engine, [&] { return !manager->isFade(); }, 120));
  EXPECT_EQ(manager->GetFadeAlpha(), 0);
  EXPECT_TRUE(manager->isFadeOut()) << "no fade running";
  // Once the picture is uncovered, the image's object is switched off, not just drawn with alpha
  // 0.
  EXPECT_FALSE(manager->_fadeImage->gameObject().activeSelf());
  EXPECT_EQ(FadeManager::InScene(engine), manager) << "the fader survives the change";
}

TEST_F(LegacySceneTest, AReplacingLoadIsRefusedWhileAnotherRuns) {
  // An ordinary object of the opening scene; that it is gone at the end shows the scene was really
  // replaced.
  engine.scenes().active().CreateObject("Holder");
  auto first = engine.tasks().Start(loader->LoadAsync("b", "Sample", SceneAdd::Replace), "test");
  EXPECT_TRUE(loader->isLoading());
  // No frame has passed since the first load started, so that one is certainly still running and
  // this one is refused.
  auto second = engine.tasks().Start(loader->LoadAsync("b", "Extra", SceneAdd::Replace), "test");
  // The loader names the requested scene from the start of the load, before that scene becomes the
  // active one.
  EXPECT_EQ(loader->GetCurrentScene(), "Sample") << "the second load changed nothing";
  ASSERT_TRUE(testing::StepUntil(engine, [&] { return !loader->isLoading(); }, 30));
  EXPECT_EQ(engine.scenes().active().name(), "Sample");
  EXPECT_EQ(engine.scenes().Find("Holder", Inactive::Include), nullptr);

  auto added = engine.tasks().Start(loader->LoadAsync("b", "Extra", SceneAdd::Add), "test");
  ASSERT_TRUE(testing::StepUntil(engine, [&] { return engine.scenes().Find("ExtraRoot") != nullptr; }, 30));
  EXPECT_EQ(engine.scenes().active().name(), "Sample") << "an added scene joins the open one";
  EXPECT_NE(engine.scenes().Find("SampleRoot"), nullptr);
}

}  // namespace
}  // namespace nk
