#include <gtest/gtest.h>

#include "platform/canvas/ParticleSystem.h"
#include "platform/canvas/RawImage.h"
#include "platform/canvas/RenderTexturePool.h"
#include "tests/support/CanvasFixture.h"

namespace nk {
namespace {

TEST(RenderTexturePool, HandsBackTexturesOfTheSameKind) {
  Engine engine;
  RenderTexturePool& pool = RenderTexturePool::Of(engine);
  RenderTexturePtr a = pool.GetTemporary(2048, 2048, 16);
  EXPECT_TRUE(a->IsCreated());
  pool.ReleaseTemporary(a);
  pool.ReleaseTemporary(a);  // twice: nothing more
  pool.ReleaseTemporary(nullptr);
  EXPECT_EQ(pool.idle(), 1);
  EXPECT_NE(pool.GetTemporary(1024, 1024, 16), nullptr);  // another size: a new one
  RenderTexturePtr b = pool.GetTemporary(2048, 2048, 16);
  EXPECT_EQ(a, b);
  RenderTexturePtr c = pool.GetTemporary(2048, 2048, 24);
  EXPECT_NE(b, c);

  // A raw image shows it at its native size.
  RectTransform& canvas = test::MakeCanvas(engine);
  RawImage& image = test::MakeRect(canvas.gameObject(), "Model", {}, {10, 10}).gameObject().AddComponent<RawImage>();
  image.SetTexture(b);
  image.SetNativeSize();
  EXPECT_EQ(image.rectTransform().sizeDelta, Vec2(2048, 2048));
}

TEST(ParticleSystem, PlaysForItsDurationAndStartsChildrenWhenAsked) {
  Engine engine;
  GameObject& o = engine.scenes().active().CreateObject("TapEffect");
  ParticleSystem& effect = o.AddComponent<ParticleSystem>();
  effect.duration = 0.5f;
  ParticleSystem& child = o.AddChild("Sparks").AddComponent<ParticleSystem>();
  effect.Play(ParticleChildren::Exclude);
  EXPECT_TRUE(effect.isPlaying());
  EXPECT_FALSE(child.isPlaying());
  engine.StepSeconds(0.4);
  EXPECT_TRUE(effect.isPlaying());
  engine.StepSeconds(0.2);
  EXPECT_FALSE(effect.isPlaying());
  effect.Play();
  EXPECT_TRUE(child.isPlaying());
  EXPECT_EQ(effect.playCount(), 2);
  effect.Stop();
  EXPECT_FALSE(child.isPlaying());
}

}  // namespace
}  // namespace nk
