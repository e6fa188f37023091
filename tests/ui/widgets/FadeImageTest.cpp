/*
 * Checks FadeImage, which moves an image's colour towards fadeColor or back to clear over a given
 * time. Fades advance with engine steps of 1/60 s, so durations are checked as frame counts. A
 * callback reports completion, and the tests also cover a fade that is replaced or loses its
 * image.
 */
#include "ui/widgets/FadeImage.h"

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "tests/support/CanvasFixture.h"

namespace nk {
namespace {

constexpr double kFrame = 1.0 / 60;

struct FadeFixture : ::testing::Test {
  Engine engine;
  RectTransform& canvas = test::MakeCanvas(engine);
  Image& image = test::MakeImage(canvas.gameObject(), "Dim", {0, 0}, {1080, 1920});
  FadeImage& fade = image.gameObject().AddComponent<FadeImage>();
  int completions = 0;

  FadeFixture() {
    // Starting clear and inactive means that FadeOut has to activate the image itself.
    image.SetColor(Color::Clear());
    image.gameObject().SetActive(false);
    fade.fadeColor = Color(0, 0, 0, 0.6f);
  }
  // Returns the number of frames stepped. At the limit it gives up and returns 120, so a fade that
  // never ends fails an expectation.
  int FramesUntil(const std::function<bool()>& done, int limit = 120) {
    int frames = 0;
    while (!done() && frames < limit) {
      engine.Step(kFrame);
      ++frames;
    }
    return frames;
  }
};

TEST_F(FadeFixture, FadeOutShowsTheImageAndReachesTheFadeColourExactly) {
  fade.FadeOut(0.5f, [&] { ++completions; });
  EXPECT_TRUE(fade.IsActive());
  engine.StepSeconds(0.25);
  EXPECT_NEAR(image.color().a, 0.3f, 0.02f) << "linear in time";
  // 0.5 s is 30 frames, and 15 of them passed in the first 0.25 s.
  EXPECT_EQ(FramesUntil([&] { return completions > 0; }), 15);
  EXPECT_EQ(image.color(), fade.fadeColor);
  EXPECT_EQ(completions, 1);
}

TEST_F(FadeFixture, AFadeInTakesOverFromThePartlyDimmedColourAndHidesTheImage) {
  fade.FadeOut(0.5f, [&] { ++completions; });
  engine.StepSeconds(0.2);
  const float reached = image.color().a;
  // After 0.2 of 0.5 s the alpha is near 0.6 * 0.4 = 0.24, which lies inside these bounds.
  ASSERT_GT(reached, 0.15f);
  ASSERT_LT(reached, 0.3f);
  fade.FadeIn(0.5f, [&] { completions += 10; });
  engine.Step(kFrame);
  EXPECT_LT(image.color().a, reached);
  EXPECT_GT(image.color().a, reached * 0.9f) << "it starts from where the first fade was";
  const int frames = FramesUntil([&] { return !fade.IsActive(); });
  // One frame was stepped before counting began, so 30 - 1 = 29 remain.
  EXPECT_EQ(frames, 29) << "the whole 0.5 s, counted from the take-over";
  EXPECT_EQ(image.color(), Color::Clear());
  EXPECT_EQ(completions, 10) << "the interrupted fade never completes";
}

TEST_F(FadeFixture, AFadeEndsQuietlyWhenTheImageDies) {
  // Placed on the canvas object so that the component outlives the image it fades. The fade must
  // then end on its own, without calling back.
  auto& remote = canvas.gameObject().AddComponent<FadeImage>();
  remote.targetImage = &image;
  remote.FadeOut(0.5f, [&] { ++completions; });
  engine.Step(kFrame);
  EXPECT_TRUE(remote.fading());
  image.gameObject().Destroy();
  engine.StepSeconds(1);
  EXPECT_EQ(completions, 0);
  EXPECT_FALSE(remote.fading());
}

TEST_F(FadeFixture, AZeroTimeFadeCompletesInTheNextFrame) {
  fade.FadeOut(0, [&] { ++completions; });
  engine.Step(kFrame);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(image.color(), fade.fadeColor);
}

}  // namespace
}  // namespace nk
