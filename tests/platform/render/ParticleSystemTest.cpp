/*
 * Checks a particle effect from emission to pixels. Most tests build an engine, a canvas and an
 * effect, set the effect's fields, call Play, and then advance time either through the engine or
 * by calling Simulate directly with a chosen step. They read back the particles for the simulation
 * and the mesh for what would be drawn. The last test goes through the software renderer instead
 * and probes single pixels of the captured frame.
 */
#include "platform/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/canvas/PixelTexture.h"
#include "tests/platform/render/RenderFixture.h"

namespace nk {
namespace {

constexpr double kFrame = 1.0 / 60;

// The order of the members matters: each reference is initialised from the one before it, and the
// engine must exist first and outlive them all.
struct Emitter {
  Engine engine;
  RectTransform& canvas = test::MakeCanvas(engine);
  RectTransform& rect = test::MakeRect(canvas.gameObject(), "Effect", {0, 0}, {10, 10});
  ParticleSystem& effect = rect.gameObject().AddComponent<ParticleSystem>();
};

TEST(ParticleSystem, PlaysForItsDurationAndStartsChildrenWhenAsked) {
  Emitter e;
  e.effect.duration = 0.5f;
  ParticleSystem& child = e.rect.gameObject().AddChild("Sparks").AddComponent<ParticleSystem>();
  e.effect.Play(ParticleChildren::Exclude);
  EXPECT_TRUE(e.effect.isPlaying());
  EXPECT_FALSE(child.isPlaying());
  // The two steps reach 0.4 and then 0.6 seconds, either side of the 0.5 second duration.
  e.engine.StepSeconds(0.4);
  EXPECT_TRUE(e.effect.isPlaying());
  e.engine.StepSeconds(0.2);
  EXPECT_FALSE(e.effect.isPlaying());
  // Without an argument, Play and Stop reach the children too.
  e.effect.Play();
  EXPECT_TRUE(child.isPlaying());
  EXPECT_EQ(e.effect.playCount(), 2);
  e.effect.Stop();
  EXPECT_FALSE(child.isPlaying());
}

TEST(ParticleSystem, EmitsABurstThenItsRateAndNoMoreThanItsMaximum) {
  Emitter e;
  e.effect.burstCount = 5;
  e.effect.rateOverTime = 30;
  e.effect.duration = 1;
  // Lives longer than the whole test keep deaths out of the counts, so each size is the burst plus
  // what the rate has emitted.
  e.effect.startLifetime = {10, 10};
  e.effect.Play(ParticleChildren::Exclude);
  EXPECT_EQ(e.effect.particles().size(), 5u) << "the burst is there at once";
  e.engine.StepSeconds(0.5);
  EXPECT_NEAR(static_cast<double>(e.effect.particles().size()), 5 + 15, 1);
  // This ends 1.5 seconds in, but emission counts only up to the duration of 1: 30 particles, not
  // 45.
  e.engine.StepSeconds(1);
  EXPECT_NEAR(static_cast<double>(e.effect.particles().size()), 5 + 30, 1) << "nothing owed past the duration";
  EXPECT_FALSE(e.effect.isPlaying());

  e.effect.maxParticles = 40;
  e.effect.loop = true;
  e.effect.Play(ParticleChildren::Exclude);
  // Two seconds at 30 a second, plus the burst, would make 65, well over the maximum of 40.
  e.engine.StepSeconds(2);
  EXPECT_EQ(e.effect.particles().size(), 40u) << "a looping effect stops at its maximum";
  e.effect.Clear();
  EXPECT_TRUE(e.effect.particles().empty());
  EXPECT_TRUE(e.effect.mesh().empty());
}

TEST(ParticleSystem, ParticlesMoveAgeAndDieAtTheEndOfTheirLives) {
  Emitter e;
  e.effect.burstCount = 20;
  e.effect.startLifetime = {0.5f, 1};
  e.effect.startSpeed = {100, 100};
  e.effect.emitAngle = 0;
  e.effect.spreadAngle = 0;
  e.effect.gravity = {0, -200};
  e.effect.Play(ParticleChildren::Exclude);
  // One step updates the velocity first and moves by the new one: y speed is -200 * 0.25 = -50,
  // and y is -50 * 0.25 = -12.5. Splitting the step would give another height.
  e.effect.Simulate(0.25f);
  for (const auto& p : e.effect.particles()) {
    EXPECT_NEAR(p.velocity.x, 100, 1e-3);
    EXPECT_NEAR(p.velocity.y, -50, 1e-3);
    EXPECT_NEAR(p.position.x, 25, 1e-3);
    EXPECT_NEAR(p.position.y, -12.5f, 1e-3);
    EXPECT_GE(p.lifetime, 0.5f);
    EXPECT_LE(p.lifetime, 1);
  }
  // The age is now 0.75, inside the range of lifetimes, so some of the twenty should be gone; the
  // next step takes it to 1.05, past the longest.
  e.effect.Simulate(0.5f);
  EXPECT_LT(e.effect.particles().size(), 20u);
  for (const auto& p : e.effect.particles()) EXPECT_GT(p.lifetime, 0.75f) << "only the long-lived are left";
  e.effect.Simulate(0.3f);
  EXPECT_TRUE(e.effect.particles().empty());

  // Drag takes its share of the speed each second.
  e.effect.gravity = {};
  e.effect.drag = 2;
  e.effect.startLifetime = {10, 10};
  e.effect.Play(ParticleChildren::Exclude);
  // In a single step the speed loses 2 * 0.25 of itself, 100 to 50; an exponential decay would
  // leave about 61.
  e.effect.Simulate(0.25f);
  EXPECT_NEAR(e.effect.particles().front().velocity.x, 50, 1e-3);
}

TEST(ParticleSystem, WorldParticlesStayWhereTheyWereBornWhenTheEmitterMoves) {
  for (ParticleSpace space : {ParticleSpace::World, ParticleSpace::Local}) {
    Emitter e;
    e.effect.simulationSpace = space;
    e.effect.burstCount = 1;
    e.effect.startLifetime = {10, 10};
    e.rect.anchoredPosition = {100, 0};
    e.effect.Play(ParticleChildren::Exclude);
    e.rect.anchoredPosition = {300, 0};
    e.engine.Step(kFrame);
    const auto& mesh = e.effect.mesh();
    ASSERT_EQ(mesh.size(), 6u);
    // Vertices 0 and 2 are opposite corners of the quad, so their mean is its centre. Born at 100
    // and seen from an emitter now at 300, a world particle lies at -200.
    const float centreX = (mesh[0].position.x + mesh[2].position.x) / 2;
    EXPECT_NEAR(centreX, space == ParticleSpace::World ? -200 : 0, 1e-3) << "in the emitter's own coordinates";
  }
}

TEST(ParticleSystem, SizeAndColourFollowTheirCurvesOverLife) {
  Emitter e;
  e.effect.burstCount = 1;
  e.effect.startLifetime = {1, 1};
  e.effect.startSize = {40, 40};
  e.effect.sizeOverLifetime = {{0, 1}, {1, 2}};
  e.effect.colorOverLifetime = {{0, Color(1, 1, 1, 1)}, {0.5f, Color(1, 0, 0, 1)}, {1, Color(1, 0, 0, 0)}};
  e.effect.SetColor(Color(1, 1, 1, 0.5f));
  e.effect.Play(ParticleChildren::Exclude);
  auto size = [&] { return e.effect.mesh()[2].position.x - e.effect.mesh()[0].position.x; };
  EXPECT_NEAR(size(), 40, 1e-3);
  EXPECT_EQ(e.effect.mesh()[0].color, Color(1, 1, 1, 0.5f)) << "the graphic's colour tints the curve";
  // With a lifetime of 1 the age equals the position on the curves. Half way, the size factor is
  // 1.5, so 40 becomes 60; at 0.75 the curve's alpha is 0.5, which the graphic's own 0.5 halves to
  // 0.25.
  e.effect.Simulate(0.5f);
  EXPECT_NEAR(size(), 60, 1e-3);
  EXPECT_EQ(e.effect.mesh()[0].color, Color(1, 0, 0, 0.5f));
  e.effect.Simulate(0.25f);
  EXPECT_NEAR(e.effect.mesh()[0].color.a, 0.25f, 1e-3);
}

class ParticleRenderTest : public test::RenderFixture {};

TEST_F(ParticleRenderTest, EachParticleIsDrawnAsAQuadOfItsSprite) {
  RectTransform& canvas = AddCanvas("Canvas");
  RectTransform& rect = test::MakeRect(canvas.gameObject(), "Effect", {0, 0}, {10, 10});
  auto& effect = rect.gameObject().AddComponent<ParticleSystem>();
  // A sprite that is white in its left half and clear in its right.
  Bitmap half(8, 8);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 4; ++x) half.Set(x, y, {255, 255, 255, 255});
  effect.sprite = Sprite::Make("half", {8, 8}, std::make_shared<PixelTexture>("half", 8, 8, std::move(half).TakeBytes()));
  effect.burstCount = 1;
  effect.startSize = {40, 40};
  effect.startLifetime = {5, 5};
  effect.colorOverLifetime = {{0, Color(1, 0, 1, 1)}};
  effect.Play(ParticleChildren::Exclude);
  // The quad is 40 wide around x 48, so it covers x 28 to 68 and y 44 to 84: x 38 falls in the
  // white half, x 58 in the clear one, and y 90 above it.
  const Bitmap frame = Frame();
  // At the centre of the screen (48, 64): the left half tinted, the right half clear.
  EXPECT_THAT(At(frame, 38, 64), test::NearColour(Rgba8{255, 0, 255, 255})) << "tinted by its colour";
  effect.colorOverLifetime = {{0, Color(0, 1, 0, 1)}};
  // The particle is already out, so the mesh is marked for rebuilding to pick up the new curve.
  effect.SetVerticesDirty();
  const Bitmap green = Frame();
  EXPECT_THAT(At(green, 38, 64), test::NearColour(Rgba8{0, 255, 0, 255}));
  EXPECT_THAT(At(green, 58, 64), test::NearColour(Rgba8{0, 0, 0, 255})) << "the clear half shows the screen";
  EXPECT_THAT(At(green, 38, 90), test::NearColour(Rgba8{0, 0, 0, 255})) << "nothing outside the quad";
  effect.Clear();
  const Bitmap gone = Frame();
  EXPECT_THAT(At(gone, 38, 64), test::NearColour(Rgba8{0, 0, 0, 255}));
}

}  // namespace
}  // namespace nk
