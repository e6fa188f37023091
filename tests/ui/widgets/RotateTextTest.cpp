/*
 * Compares a text's mesh taken before the RotateText modifier is attached with the mesh that comes
 * out afterwards, either rebuilt by the Text or passed straight to ModifyMesh. Layout has to run
 * before Add, because it stores the unmodified mesh in `plain`, the reference for the expected
 * positions. Glyphs are groups of six vertices in string order, so glyph g owns vertices g * 6 to
 * g * 6 + 5. The last test follows the text the component has stored and the Text's dirty flag
 * across engine steps instead.
 */
#include "ui/widgets/RotateText.h"

#include <gtest/gtest.h>

#include "platform/canvas/RectTransform.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace nk {
namespace {

struct RotateFixture : ::testing::Test {
  Engine engine;
  GameObject& object = engine.scenes().active().CreateObject("label");
  RectTransform& rect = RectTransform::Require(object);
  Text& text = object.AddComponent<Text>();
  std::vector<UIVertex> plain;

  // The text's own mesh, before the modifier is added.
  void Layout(const std::string& value, int fontSize) {
    rect.sizeDelta = {1000, 200};
    text.SetFontSize(fontSize);
    text.SetText(value);
    plain = text.mesh();
  }
  RotateText& Add() {
    auto& rotate = object.AddComponent<RotateText>();
    rotate.textComponent = &text;
    rotate.NonRotatableCharacters = {u'ー'};
    rotate.PuncuationMarkList = {u'、', u'。', u'ー'};
    rotate.SmallCharactersList = {u'ゃ', u'っ', u'。'};
    return rotate;
  }
  // Vertices 0 and 3 of a group are opposite corners of the quad, so their midpoint is the point
  // the glyph turns about.
  static Vec2 Centre(const std::vector<UIVertex>& mesh, int g) {
    return (mesh[g * 6].position.xy() + mesh[g * 6 + 3].position.xy()) / 2;
  }
};

TEST_F(RotateFixture, TurnsAndShiftsGlyphsOfASampleString) {
  // あ: turned only; 、: turned and moved 0.7; ー: not turned, moved 0.7; っ: turned, moved
  // 0.35; 。: turned and moved by both.
  Layout("あ、ーっ。", 30);
  Add();
  engine.Step(1.0 / 60);
  // The mesh has to be marked dirty so that the next mesh() call builds it again with the modifier
  // and its lists in place.
  text.SetVerticesDirty();
  const auto& mesh = text.mesh();
  ASSERT_EQ(mesh.size(), plain.size());
  const float shifts[] = {0, 21, 21, 10, 31};  // round(30 x 0.7) = 21, round(30 x 0.35) = 10 (half to even)
  const bool turned[] = {true, true, false, true, true};
  for (int g = 0; g < 5; ++g) {
    const Vec2 c = Centre(plain, g);
    for (int i = 0; i < 6; ++i) {
      const Vec3 before = plain[g * 6 + i].position;
      const Vec3 after = mesh[g * 6 + i].position;
      const float x = before.x - c.x, y = before.y - c.y;
      // A quarter turn counter-clockwise about the centre: the offset (x, y) becomes (-y, x), so a
      // corner at (10, 5) goes to (-5, 10). The shift is added to y after the turn.
      const Vec2 expected = turned[g] ? Vec2(c.x - y, c.y + x) : Vec2(before.x, before.y);
      EXPECT_NEAR(after.x, expected.x, 1e-3f) << "glyph " << g << " vertex " << i;
      EXPECT_NEAR(after.y, expected.y + shifts[g], 1e-3f) << "glyph " << g << " vertex " << i;
      EXPECT_EQ(mesh[g * 6 + i].uv0, plain[g * 6 + i].uv0) << "texture coordinates stay";
    }
  }
}

TEST_F(RotateFixture, ShiftsAreRoundedHalfToEvenInSinglePrecision) {
  // 25 x 0.7f is 17.5 in single precision and rounds to 18 (double arithmetic gives 17).
  Layout("、ゃ", 25);
  Add();
  text.SetVerticesDirty();
  const auto& mesh = text.mesh();
  EXPECT_NEAR(Centre(mesh, 0).y - Centre(plain, 0).y, 18, 1e-3f);
  // ゃ is in the small list alone: 25 x 0.35 = 8.75, which rounds to 9.
  EXPECT_NEAR(Centre(mesh, 1).y - Centre(plain, 1).y, 9, 1e-3f);
}

TEST_F(RotateFixture, StopsAtTheShorterOfCharactersAndVertexGroups) {
  Layout("あい", 30);
  auto& rotate = Add();
  // One group of six vertices for two characters: the loop must end with the vertices and add
  // none.
  VertexHelper fewer;
  std::vector<UIVertex> one(plain.begin(), plain.begin() + 6);
  fewer.AddUIVertexTriangleStream(one);
  rotate.ModifyMesh(fewer);
  EXPECT_EQ(fewer.currentVertCount(), 6);
  VertexHelper more;
  std::vector<UIVertex> three = plain;
  three.insert(three.end(), plain.begin(), plain.begin() + 6);
  more.AddUIVertexTriangleStream(three);
  rotate.ModifyMesh(more);  // a third group without a character is left alone
  std::vector<UIVertex> out;
  more.GetUIVertexStream(out);
  // Vertex 12 opens the third group, a copy of the first glyph's vertices, so an untouched group
  // still equals plain[0].
  EXPECT_EQ(out[12].position, plain[0].position);
}

TEST_F(RotateFixture, RebuildsOnlyForANewNonEmptyText) {
  Layout("あ", 30);
  auto& rotate = Add();
  engine.Step(1.0 / 60);
  EXPECT_EQ(rotate.text, "あ");
  (void)text.mesh();
  EXPECT_FALSE(text.verticesDirty());
  text.SetText("あ");
  engine.Step(1.0 / 60);
  EXPECT_FALSE(text.verticesDirty()) << "the same text asks for no rebuild";
  text.SetText("");
  engine.Step(1.0 / 60);
  EXPECT_EQ(rotate.text, "あ") << "an empty text is not taken";
}

}  // namespace
}  // namespace nk
