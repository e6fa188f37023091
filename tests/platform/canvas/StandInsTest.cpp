/*
 * Checks that the pool hands a released texture back only to a request with the same three
 * arguments, and that a raw image can take its size from such a texture.
 */
#include <gtest/gtest.h>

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
  // The repeated release must not list the texture twice, or two later callers would be given the
  // same one.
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
  // The native size replaces the 10 x 10 rectangle, one unit per pixel of the texture.
  EXPECT_EQ(image.rectTransform().sizeDelta, Vec2(2048, 2048));
}

}  // namespace
}  // namespace nk
