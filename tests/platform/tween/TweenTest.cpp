/*
 * Checks easing curves and tweens by advancing time in fixed steps and reading what the tweens'
 * setters write into local variables or transforms. Most tests start a tween through Tweens on an
 * Engine of their own, so a call to engine.Step is what moves it, and TweenManager tells how many
 * are still playing. One test drives a ValueTween by hand to see the time that Step gives back.
 * The sequence tests build on that leftover, which has to pass from one item to the next within a
 * single step. Linear easing is set wherever a value part of the way is compared, so that it can
 * be worked out from the elapsed time.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"

namespace nk {
namespace {

TEST(Ease, CurvesAtFixedPoints) {
  struct Case {
    Ease ease;
    float t;
    float expected;
  };
  // The values come from the curves' formulas. InOutQuad at 0.25 is 2 * 0.25^2 = 0.125, and
  // InOutCubic at 0.75 is 1 - 4 * 0.25^3 = 0.9375. An In curve mirrors its Out curve, so InBounce
  // at 0.5 is 1 - 0.765625 = 0.234375. The Back curves leave the range 0 to 1 on purpose, hence
  // the negative value.
  const Case cases[] = {
      {Ease::Linear, 0.25f, 0.25f},       {Ease::InQuad, 0.5f, 0.25f},         {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},   {Ease::InCubic, 0.5f, 0.125f},       {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutCubic, 0.75f, 0.9375f}, {Ease::InQuart, 0.5f, 0.0625f},      {Ease::InQuint, 0.5f, 0.03125f},
      {Ease::InSine, 1.0f, 1.0f},         {Ease::OutSine, 0.5f, 0.70710677f},  {Ease::InOutSine, 0.5f, 0.5f},
      {Ease::InExpo, 0.0f, 0.0f},         {Ease::InExpo, 0.5f, 0.03125f},      {Ease::OutExpo, 1.0f, 1.0f},
      {Ease::InCirc, 0.5f, 0.13397461f},  {Ease::OutBounce, 0.5f, 0.765625f},  {Ease::InBounce, 0.5f, 0.234375f},
      {Ease::InBack, 0.5f, -0.0876975f},  {Ease::OutBack, 0.5f, 1.0876975f},   {Ease::InOutBack, 0.5f, 0.5f},
      {Ease::OutElastic, 0.5f, 1.015625f}, {Ease::InElastic, 1.0f, 1.0f},      {Ease::InOutElastic, 0.5f, 0.5f},
  };
  for (const auto& c : cases) EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f) << EaseName(c.ease) << " at " << c.t;
  // Walks the enum by number, so it counts on the values running from 0 without gaps up to
  // InOutBounce. A curve added after that one would not be reached.
  for (int e = 0; e <= static_cast<int>(Ease::InOutBounce); ++e) {
    const Ease ease = static_cast<Ease>(e);
    EXPECT_NEAR(Evaluate(ease, 0), 0, 1e-6f) << EaseName(ease);
    EXPECT_NEAR(Evaluate(ease, 1), 1, 1e-6f) << EaseName(ease);
  }
}

TEST(Tween, ValuesAtFixedStepsAndTheCompletion) {
  Engine engine;
  float value = 0;
  int completed = 0;
  Tweens::To<float>(engine, [&] { return value; }, [&](const float& v) { value = v; }, 10.0f, 1.0)
      .SetEase(Ease::Linear)
      .OnComplete([&] { ++completed; });
  // A rise of 10 over one second gives 2.5 for each quarter second. The fifth step goes past the
  // end: the value has to hold at 10 and the completion must not run again.
  const float expected[] = {2.5f, 5, 7.5f, 10, 10};
  for (float e : expected) {
    engine.Step(0.25);
    EXPECT_FLOAT_EQ(value, e);
  }
  EXPECT_EQ(completed, 1);
  // A finished tween has left the manager.
  EXPECT_EQ(TweenManager::Of(engine).PlayingCount(), 0);
}

TEST(Tween, StepGivesTheTimeLeftOverOnceTheTweenIsOver) {
  float value = 0;
  ValueTween<float> tween([&] { return value; }, [&](const float& v) { value = v; }, 1.0f, 1.0);
  tween.SetEase(Ease::Linear).SetDelay(0.5);
  EXPECT_EQ(tween.Step(0.25), std::nullopt) << "inside the delay";
  // One second has now gone by. Less the delay of 0.5, that is 0.5 s into a tween of 1 s.
  EXPECT_EQ(tween.Step(0.75), std::nullopt) << "past the delay, half way";
  EXPECT_FLOAT_EQ(value, 0.5f);
  const std::optional<double> left = tween.Step(0.75);
  ASSERT_TRUE(left.has_value());
  // The tween needed 0.5 of the last 0.75 s, so 0.25 is left.
  EXPECT_NEAR(*left, 0.25, 1e-9);
  EXPECT_FLOAT_EQ(value, 1.0f);
  EXPECT_EQ(tween.Step(0.1), 0.1) << "an ended tween uses none of the step";

  ValueTween<float> instant([&] { return value; }, [&](const float& v) { value = v; }, 3.0f, 0);
  EXPECT_EQ(instant.Step(0.2), 0.2) << "a duration of 0 finishes at once";
  EXPECT_FLOAT_EQ(value, 3.0f);
}

TEST(Tween, DelayLoopsAndYoyo) {
  Engine engine;
  float value = 0;
  // The way up lasts from 0.5 to 1.5 s and the way back from 1.5 to 2.5 s. The steps below end at
  // 0.25, 0.75, 1.75 and 2.75 s, so the last one also overshoots the end.
  Tweens::Value<float>(engine, 0, 1, 1.0, [&](const float& v) { value = v; })
      .SetEase(Ease::Linear)
      .SetDelay(0.5)
      .SetLoops(2, LoopType::Yoyo);
  engine.Step(0.25);
  EXPECT_FLOAT_EQ(value, 0) << "nothing moves during the delay";
  engine.Step(0.5);  // 0.25 s past the delay
  EXPECT_FLOAT_EQ(value, 0.25f);
  engine.Step(1.0);  // 0.25 s into the way back
  EXPECT_FLOAT_EQ(value, 0.75f);
  engine.Step(1.0);
  EXPECT_FLOAT_EQ(value, 0) << "an even yoyo ends where it began";
}

TEST(Tween, ZeroDurationFinishesAtOnce) {
  Engine engine;
  GameObject& o = engine.scenes().active().CreateObject("o");
  bool done = false;
  Tweens::Move(o, Vec3(5, 6, 0), 0).OnComplete([&] { done = true; });
  // One frame is enough for both the value and the callback, however short it is.
  engine.Step(1.0 / 60);
  EXPECT_TRUE(done);
  EXPECT_EQ(o.transform().localPosition, Vec3(5, 6, 0));
}

TEST(Tween, KilledWithItsTargetAndByTarget) {
  Engine engine;
  auto& scene = engine.scenes().active();
  GameObject& a = scene.CreateObject("a");
  GameObject& b = scene.CreateObject("b");
  bool aDone = false;
  Tweens::MoveX(a, 100, 1.0).OnComplete([&] { aDone = true; });
  Tweens::Scale(b, 2.0f, 1.0);
  Tweens::RotateZ(b, 90, 1.0);
  engine.Step(0.1);
  a.Destroy();
  engine.Step(0.1);
  // The count takes in the scale and the rotation of b. The move belonged to a.
  EXPECT_EQ(Tweens::Kill(engine, &b), 2);
  // Longer than any of the tweens lasts, so a completion still pending would have run by now.
  engine.Step(2.0);
  EXPECT_FALSE(aDone) << "a tween whose target died ends without its callbacks";
  // Read after the kill: a tween still alive would change it in the next step.
  const Vec3 scale = b.transform().localScale;
  engine.Step(0.5);
  EXPECT_EQ(b.transform().localScale, scale);
  EXPECT_EQ(TweenManager::Of(engine).PlayingCount(), 0);
}

TEST(Tween, KillWithCompleteJumpsToTheEnd) {
  Engine engine;
  GameObject& o = engine.scenes().active().CreateObject("o");
  bool done = false;
  Tweens::MoveY(o, 40, 2.0).OnComplete([&] { done = true; });
  engine.Step(0.1);
  // The flag asks for completion. Only 0.1 of the 2 s have passed, and no step follows, so the
  // jump to 40 and the callback have to happen inside the call.
  Tweens::Kill(engine, &o, true);
  EXPECT_TRUE(done);
  EXPECT_FLOAT_EQ(o.transform().localPosition.y, 40);
}

TEST(Sequence, LeftoverTimeCarriesIntoTheNextItem) {
  Engine engine;
  float x = 0, y = 0;
  std::vector<std::string> trace;
  auto& seq = Tweens::NewSequence(engine);
  seq.Append(Tweens::To<float>(engine, [&] { return x; }, [&](const float& v) { x = v; }, 1.0f, 0.3).SetEase(Ease::Linear))
      .AppendCallback([&] { trace.push_back("middle"); })
      .Append(Tweens::To<float>(engine, [&] { return y; }, [&](const float& v) { y = v; }, 1.0f, 0.3).SetEase(Ease::Linear))
      .OnComplete([&] { trace.push_back("end"); });
  // A tween handed to Append must no longer be stepped by the manager, or it would advance twice a
  // frame.
  EXPECT_EQ(TweenManager::Of(engine).PlayingCount(), 1) << "children are the sequence's, not the manager's";
  engine.Step(0.2);
  EXPECT_FLOAT_EQ(x, 2.0f / 3);
  engine.Step(0.2);  // 0.1 s past the first tween: carried into the second
  EXPECT_FLOAT_EQ(x, 1);
  // 0.4 s in all, less 0.3 for the first tween, leaves 0.1 of 0.3 s for the second. The callback
  // between them takes no time.
  EXPECT_NEAR(y, 1.0f / 3, 1e-6f);
  EXPECT_EQ(trace, (std::vector<std::string>{"middle"}));
  // Brings the total to 0.6 s, the exact length of the sequence, so the end callback is due in
  // this very step.
  engine.Step(0.2);
  EXPECT_FLOAT_EQ(y, 1);
  EXPECT_EQ(trace, (std::vector<std::string>{"middle", "end"}));
}

TEST(Sequence, JoinIntervalAndInsert) {
  Engine engine;
  float a = 0, b = 0;
  bool inserted = false;
  auto& seq = Tweens::NewSequence(engine);
  // The interval fills 0 to 0.5 s and a runs from 0.5 to 1.0. Join starts b together with a, and
  // InsertCallback places its call at 0.25 s from the start, inside the interval.
  seq.AppendInterval(0.5)
      .Append(Tweens::Value<float>(engine, 0, 1, 0.5, [&](const float& v) { a = v; }).SetEase(Ease::Linear))
      .Join(Tweens::Value<float>(engine, 0, 2, 0.5, [&](const float& v) { b = v; }).SetEase(Ease::Linear))
      .InsertCallback(0.25, [&] { inserted = true; });
  engine.Step(0.3);
  EXPECT_TRUE(inserted);
  EXPECT_FLOAT_EQ(a, 0);
  // At 0.75 s both tweens are half way: 0.5 of 1 and 1.0 of 2.
  engine.Step(0.45);
  EXPECT_FLOAT_EQ(a, 0.5f);
  EXPECT_FLOAT_EQ(b, 1.0f);
  // A joined tween and an inserted callback that lie within the sequence do not lengthen it.
  EXPECT_DOUBLE_EQ(seq.duration(), 1.0);
}

TEST(Tween, UnscaledIgnoresTheTimeScale) {
  Engine engine;
  float scaled = 0, real = 0;
  Tweens::Value<float>(engine, 0, 1, 1, [&](const float& v) { scaled = v; }).SetEase(Ease::Linear);
  Tweens::Value<float>(engine, 0, 1, 1, [&](const float& v) { real = v; }).SetEase(Ease::Linear).SetUpdate(TimeKind::Real);
  // Half speed: a step of 0.5 s is 0.25 s for the scaled tween and the full 0.5 s for the one on
  // real time.
  engine.SetTimeScale(0.5f);
  engine.Step(0.5);
  EXPECT_FLOAT_EQ(scaled, 0.25f);
  EXPECT_FLOAT_EQ(real, 0.5f);
}

}  // namespace
}  // namespace nk
