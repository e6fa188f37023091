/*
 * Checks a full-screen image whose alpha is moved over time: fadeOut raises it to 1 and fadeIn
 * lowers it to 0 and deactivates the object. Each test starts a fade with a duration and a delay
 * in seconds, then steps frames while isUpdate holds. The colour table is tested apart, without an
 * engine.
 */
#include "scenario/stage/AdvFade.h"

#include <gtest/gtest.h>

#include "platform/canvas/Image.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "scenario/stage/AdvFadeColors.h"
#include "tests/support/CanvasFixture.h"
#include "tests/support/Stepping.h"

namespace nk {
namespace {

using testing::kFrame;

class AdvFadeTest : public ::testing::Test {
 protected:
  AdvFadeTest() {
    RectTransform& canvas = test::MakeCanvas(engine);
    image = &test::MakeImage(canvas.gameObject(), "Fade", {0, 0}, {1080, 1920});
    // Opaque black is the starting state, so a fadeIn called first has an alpha of 1 to bring
    // down.
    image->SetColor(Color::Black());
    fade = &image->gameObject().AddComponent<AdvFade>();
    engine.Step(kFrame);
  }
  float Alpha() const { return image->color().a; }

  Engine engine;
  Image* image = nullptr;
  AdvFade* fade = nullptr;
};

TEST_F(AdvFadeTest, FadeOutInTableColourRisesLinearlyAndReportsUntilItsLastFrame) {
  // Hides the image first, so the fadeOut below has to show the object again as well as raise its
  // alpha from 0.
  fade->fadeIn(0, 0);
  ASSERT_EQ(Alpha(), 0);
  const Color red = AdvFadeColor(3);
  fade->SetColor(red.r, red.g, red.b, red.a, false);
  fade->fadeOut(1, 0);
  EXPECT_TRUE(fade->isDisp());
  int frames = 0;
  while (fade->isUpdate() && frames < 200) {
    engine.Step(kFrame);
    ++frames;
    // Frame 30 of 60 is half of the 1 s fade; an eased curve could pass the end checks, so the
    // middle is what shows it is linear.
    if (frames == 30) EXPECT_NEAR(Alpha(), 0.5f, 0.02f);
  }
  EXPECT_NEAR(frames, 60, 1) << "1 s of frames, give or take the float sum";
  EXPECT_EQ(Alpha(), 1);
  EXPECT_EQ(image->color().r, 1);
  EXPECT_EQ(image->color().g, 0);
  EXPECT_TRUE(fade->isDisp()) << "a fade out that ends at 1 stays shown";
}

TEST_F(AdvFadeTest, TimeZeroActsAtOnceAndAFadeInOfZeroHides) {
  fade->fadeOut(0, 0);
  EXPECT_FALSE(fade->isUpdate());
  EXPECT_EQ(Alpha(), 1);
  fade->fadeIn(0, 0);
  EXPECT_FALSE(fade->isUpdate());
  EXPECT_EQ(Alpha(), 0);
  EXPECT_FALSE(fade->gameObject().activeSelf());
}

TEST_F(AdvFadeTest, ADelayHoldsThenItsLastFrameAlreadyFades) {
  fade->fadeIn(1, 0.5f);
  // The delay of 0.5 s is 30 frames. After 29 the alpha must be untouched; the two steps that
  // follow take it across the boundary.
  for (int i = 0; i < 29; ++i) engine.Step(kFrame);
  EXPECT_EQ(Alpha(), 1) << "nothing moves during the delay";
  for (int i = 0; i < 2; ++i) engine.Step(kFrame);
  EXPECT_LT(Alpha(), 1);
  // The delay and the fade take about 90 frames together and 31 are used, so 120 more are ample.
  EXPECT_TRUE(testing::StepUntil(engine, [&] { return !fade->isUpdate(); }, 120));
  EXPECT_FALSE(fade->gameObject().activeSelf()) << "a fade in that ends at 0 hides the fade";
}

TEST_F(AdvFadeTest, NegativeAndHugeTimesAreClamped) {
  struct Case {
    float sec, delay;
    int maxFrames;
  };
  // Negative times count as zero and finish within one frame. A duration of 1e9 s is cut to
  // kMaxSeconds, and two frames are added for rounding.
  for (const Case& c : {Case{-5, -1, 1}, Case{1e9f, 0, static_cast<int>(AdvFade::kMaxSeconds * 60) + 2}}) {
    // Puts the alpha back to 0, or the second case would already start at the 1 it is meant to
    // reach.
    fade->fadeIn(0, 0);
    fade->fadeOut(c.sec, c.delay);
    EXPECT_TRUE(testing::StepUntil(engine, [&] { return !fade->isUpdate(); }, c.maxFrames)) << c.sec;
    EXPECT_EQ(Alpha(), 1);
  }
}

TEST(AdvFadeColors, NumbersOneToNineAndBlackOutside) {
  EXPECT_EQ(AdvFadeColor(1), Color(0, 0, 0, 1));
  EXPECT_EQ(AdvFadeColor(2), Color(1, 1, 1, 1));
  EXPECT_EQ(AdvFadeColor(9), Color(0.5f, 0.5f, 0.5f, 1));
  // Both neighbours of the range, 0 and 10, fall back to the same black as number 1.
  EXPECT_EQ(AdvFadeColor(0), Color(0, 0, 0, 1));
  EXPECT_EQ(AdvFadeColor(10), Color(0, 0, 0, 1));
}

}  // namespace
}  // namespace nk
