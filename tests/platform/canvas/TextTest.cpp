#include "platform/canvas/Text.h"

#include <gtest/gtest.h>

#include "platform/canvas/MeshModifier.h"
#include "platform/canvas/Outline.h"
#include "tests/support/CanvasFixture.h"

namespace nk {
namespace {

// Shifts every vertex up by 1 and records what it saw.
class Lift : public Cloneable<Lift>, public MeshModifier {
 public:
  int calls = 0;
  int seenVertices = 0;
  void ModifyMesh(VertexHelper& mesh) override {
    ++calls;
    std::vector<UIVertex> stream;
    mesh.GetUIVertexStream(stream);
    seenVertices = static_cast<int>(stream.size());
    for (UIVertex& v : stream) v.position.y += 1;
    mesh.Clear();
    mesh.AddUIVertexTriangleStream(stream);
  }
};

struct Label {
  Engine engine;
  RectTransform& canvas = test::MakeCanvas(engine);
  Text& text = test::MakeRect(canvas.gameObject(), "Label", {}, {400, 100}).gameObject().AddComponent<Text>();
};

TEST(Text, OneQuadPerUtf16CodeUnitInTextOrder) {
  Label l;
  l.text.SetFontSize(30);
  // "a", a kanji, an emoji (two code units), a line break, "b".
  l.text.SetText("a\xE6\xBC\xA2\xF0\x9F\x98\x80\nb");
  const auto& mesh = l.text.mesh();
  ASSERT_EQ(mesh.size(), 6u * 6u);
  // The upper-left layout: the first glyph's corners 0 and 3 of its group are opposite.
  const Rect r = l.text.rectTransform().rect();
  EXPECT_EQ(mesh[0].position, Vec3(r.x, r.y + r.height, 0));
  EXPECT_EQ(mesh[2].position, Vec3(r.x + 15, r.y + r.height - 30, 0));
  EXPECT_EQ(mesh[3].position, mesh[2].position);
  // The kanji starts where "a" ends and is a full font size wide.
  EXPECT_FLOAT_EQ(mesh[6].position.x, r.x + 15);
  EXPECT_FLOAT_EQ(mesh[8].position.x, r.x + 45);
  // The second line starts at the left edge, one line height lower.
  EXPECT_FLOAT_EQ(mesh[30].position.x, r.x);
  EXPECT_FLOAT_EQ(mesh[30].position.y, r.y + r.height - 30 * Text::kLineHeightEm);
}

TEST(Text, RebuildsOnlyWhenSomethingChanged) {
  Label l;
  l.text.SetText("abc");
  l.text.mesh();
  const int built = l.text.rebuildCount();
  l.text.SetText("abc");
  l.text.mesh();
  EXPECT_EQ(l.text.rebuildCount(), built);
  l.text.SetColor(Color(1, 0, 0));
  l.text.mesh();
  EXPECT_EQ(l.text.rebuildCount(), built + 1);
  EXPECT_EQ(l.text.mesh()[0].color, Color(1, 0, 0));
  l.text.rectTransform().sizeDelta = {500, 100};
  l.text.mesh();
  EXPECT_EQ(l.text.rebuildCount(), built + 2);
  l.text.SetText("");
  EXPECT_TRUE(l.text.mesh().empty());
}

TEST(Text, MeshModifiersEditTheStreamInComponentOrder) {
  Label l;
  Lift& lift = l.text.gameObject().AddComponent<Lift>();
  l.text.SetText("ab");
  const float top = l.text.rectTransform().rect().max().y;
  EXPECT_FLOAT_EQ(l.text.mesh()[0].position.y, top + 1);
  EXPECT_EQ(lift.seenVertices, 12);

  // An outline after it copies the lifted glyphs four times beneath the originals.
  Outline& outline = l.text.gameObject().AddComponent<Outline>();
  outline.SetEffectColor(Color(0, 0, 1, 1));
  ASSERT_EQ(l.text.mesh().size(), 60u);
  EXPECT_EQ(l.text.mesh()[0].color, Color(0, 0, 1, 1));
  EXPECT_FLOAT_EQ(l.text.mesh()[0].position.x, l.text.mesh()[48].position.x + 1);
  EXPECT_EQ(l.text.mesh()[48].color, Color::White());

  // A disabled modifier is skipped.
  lift.SetEnabled(false);
  outline.SetEnabled(false);
  l.text.SetVerticesDirty();
  EXPECT_FLOAT_EQ(l.text.mesh()[0].position.y, top);
  EXPECT_EQ(l.text.mesh().size(), 12u);
}

TEST(Image, FillIsClampedAndNativeSizeFollowsTheSprite) {
  Engine engine;
  RectTransform& canvas = test::MakeCanvas(engine);
  Image& image = test::MakeImage(canvas.gameObject(), "Gauge", {}, {200, 20});
  image.SetType(ImageType::Filled);
  image.SetFillAmount(1.5f);
  EXPECT_FLOAT_EQ(image.fillAmount(), 1);
  image.SetFillAmount(0.25f);
  ASSERT_EQ(image.mesh().size(), 6u);
  EXPECT_FLOAT_EQ(image.mesh()[2].position.x - image.mesh()[0].position.x, 50);
  image.SetFillAmount(0);
  EXPECT_TRUE(image.mesh().empty());

  image.SetNativeSize();  // no sprite: unchanged
  EXPECT_EQ(image.rectTransform().sizeDelta, Vec2(200, 20));
  image.SetSprite(Sprite::Make("gauge_bar", {64, 8}));
  image.SetNativeSize();
  EXPECT_EQ(image.rectTransform().sizeDelta, Vec2(64, 8));
  EXPECT_EQ(image.spriteName(), "gauge_bar");
}

}  // namespace
}  // namespace nk
