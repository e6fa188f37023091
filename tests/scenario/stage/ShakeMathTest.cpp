/*
 * Checks the arithmetic of a shake by itself, then its effect on real transforms. ShakeMath is
 * stepped by hand with a predictable random source, so each offset can be compared with a sine
 * worked out in the test. Shake is then driven through the same kind of source to see where its
 * targets stand during a shake, after it runs out and after it is stopped early.
 */
#include "scenario/stage/ShakeMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/canvas/RectTransform.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "scenario/stage/Shake.h"

namespace nk {
namespace {

// A random source that answers the upper end, then the lower end, in turn.
ShakeRandom Alternating() {
  // The flag sits behind a shared pointer so that copies of the function go on with one sequence.
  // It flips before it is read, so the first answer is hi, the second lo.
  auto next = std::make_shared<bool>(true);
  return [next](float lo, float hi) {
    *next = !*next;
    return *next ? lo : hi;
  };
}

TEST(ShakeMath, EachBumpIsAHalfSineTowardsAFreshOffsetAndTheShakeEndsAtRest) {
  ShakeMath shake;
  const ShakeRandom random = Alternating();
  ASSERT_TRUE(shake.Start({32, 32, 0}, 0.3f, 3));
  // Three bumps in 0.3 s last 0.1 s each, so a bump takes four steps. The loop makes eleven steps,
  // up to 0.275 s, and the twelfth, after the loop, reaches the end and must give zero.
  const float dt = 0.025f;
  int bumps = 0, last = -1;
  for (float t = dt; t < 0.3f - 1e-4f; t += dt) {
    const Vec3 offset = shake.Step(dt, random);
    if (shake.bump() != last) {
      ++bumps;
      last = shake.bump();
    }
    const float period = 0.1f;
    // At t = 0.05 the sine is 1 and the offset equals the target. At a multiple of 0.1, rounding
    // may put fmod near 0 or near the period, but the sine is close to 0 both ways, so the
    // comparison holds.
    const float s = std::sin(std::fmod(t, period) / period * std::numbers::pi_v<float>);
    EXPECT_NEAR(offset.x, s * shake.target().x, 1e-3f);
    EXPECT_LE(std::abs(offset.x), 32.0f);
    EXPECT_LE(std::abs(offset.y), 32.0f);
  }
  EXPECT_EQ(bumps, 3);
  EXPECT_EQ(shake.Step(dt, random), Vec3{});
  EXPECT_FALSE(shake.running());
}

TEST(ShakeMath, CountsAndTimes) {
  const ShakeRandom random = Alternating();
  struct Case {
    float time;
    int count;
    ShakeMath::ZeroCount zero;
    bool runs;
    int bumps;
  };
  const Case cases[] = {
      {0.2f, 0, ShakeMath::ZeroCount::Stops, false, 0},       // the screen shake: count 0 stops
      {0.2f, 0, ShakeMath::ZeroCount::KeepsStill, true, 0},   // the layer shake: keeps still for its time
      {0.2f, -4, ShakeMath::ZeroCount::Stops, true, 1},       // a negative count is one bump
      {-1, 3, ShakeMath::ZeroCount::Stops, false, 0},         // a negative time stops
      {1e9f, 2, ShakeMath::ZeroCount::Stops, true, 2},        // a huge time is clamped
  };
  for (const Case& c : cases) {
    ShakeMath shake;
    EXPECT_EQ(shake.Start({32, 32, 0}, c.time, c.count, c.zero), c.runs) << c.time << " " << c.count;
    int bumps = 0, last = -1, steps = 0;
    // The step cap turns a shake that never ends into a failed count instead of a hang.
    while (shake.running() && steps < 100000) {
      const Vec3 offset = shake.Step(1.0f / 60, random);
      if (c.count == 0) EXPECT_EQ(offset, Vec3{});
      // The step that ends the shake is not counted, as it no longer belongs to a bump.
      if (shake.running() && shake.bump() != last) {
        ++bumps;
        last = shake.bump();
      }
      ++steps;
    }
    EXPECT_EQ(bumps, c.bumps) << c.time << " " << c.count;
    if (c.time > ShakeMath::kMaxSeconds) EXPECT_LE(steps, static_cast<int>(ShakeMath::kMaxSeconds * 60) + 2);
  }
}

TEST(Shake, MovesItsTargetsTogetherAndPutsThemBackOrAtTheOrigin) {
  Engine engine;
  GameObject& root = engine.scenes().active().CreateObject("Root");
  RectTransform& a = RectTransform::CreateChild(root, "A");
  RectTransform& b = RectTransform::CreateChild(root, "B");
  b.anchoredPosition = {10, 20};
  Shake shake(Alternating());
  shake.Add(a);
  shake.Add(b);
  shake.SetInit();
  // Four bumps in 0.2 s last 0.05 s each, so the first update of 0.02 s lands inside the first
  // bump, near its peak. The twenty updates that follow add 0.4 s, well past the end.
  shake.SetParam(32, 32, 0, 0.2f, 4);
  shake.Update(0.02f);
  EXPECT_NE(a.anchoredPosition, Vec2(0, 0));
  EXPECT_EQ(b.anchoredPosition - a.anchoredPosition, Vec2(10, 20));
  for (int i = 0; i < 20; ++i) shake.Update(0.02f);
  EXPECT_EQ(a.anchoredPosition, Vec2(0, 0));
  EXPECT_EQ(b.anchoredPosition, Vec2(10, 20)) << "the end puts the targets back at rest";
  shake.SetParam(32, 32, 0, 0.2f, 4);
  shake.Update(0.02f);
  // The stop comes in the middle of a bump. Unlike a shake that runs out, it sends b to (0, 0) and
  // not back to (10, 20).
  shake.SetParam(0, 0, 0, 0, 0);
  EXPECT_EQ(b.anchoredPosition, Vec2(0, 0)) << "a stop puts them at the origin";
}

}  // namespace
}  // namespace nk
