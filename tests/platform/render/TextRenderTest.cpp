#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/canvas/MeshModifier.h"
#include "platform/canvas/Outline.h"
#include "platform/canvas/Text.h"
#include "platform/font/FontLocator.h"
#include "tests/platform/render/RenderFixture.h"

namespace nk {
namespace {

using test::NearColour;

// Stacks the characters of its text into one column from the top left, each under the one
// before, and gives the long-vowel mark ("ー") a quarter turn, as vertical writing does.
// Built only on the vertex stream: six vertices a character, in text order.
class ColumnText : public Component, public MeshModifier {
 public:
  void ModifyMesh(VertexHelper& mesh) override {
    std::vector<UIVertex> stream;
    mesh.GetUIVertexStream(stream);
    const std::u16string units = GetComponent<Text>()->CodeUnits();
    for (std::size_t q = 0; q * 6 + 5 < stream.size() && q < units.size(); ++q) {
      UIVertex* quad = &stream[q * 6];
      float minX = quad[0].position.x, maxY = quad[0].position.y, minY = maxY, maxX = minX;
      for (int i = 1; i < 6; ++i) {
        minX = std::min(minX, quad[i].position.x), maxX = std::max(maxX, quad[i].position.x);
        minY = std::min(minY, quad[i].position.y), maxY = std::max(maxY, quad[i].position.y);
      }
      const float size = maxY - minY;
      const Vec2 shift(left - minX, top - static_cast<float>(q) * size - maxY);
      const Vec2 centre((minX + maxX) / 2 + shift.x, (minY + maxY) / 2 + shift.y);
      for (int i = 0; i < 6; ++i) {
        Vec2 p = quad[i].position.xy() + shift;
        if (units[q] == u'ー') p = centre + Vec2(p.y - centre.y, -(p.x - centre.x));
        quad[i].position = Vec3(p.x, p.y, 0);
      }
    }
    mesh.Clear();
    mesh.AddUIVertexTriangleStream(stream);
  }
  float left = 0, top = 0;
};

class TextRenderTest : public test::RenderFixture {
 protected:
  Text& Label(RectTransform& parent, const std::string& text, Vec2 center, Vec2 size, int fontSize, Color colour) {
    RectTransform& rt = test::MakeRect(parent.gameObject(), "Label", center, size);
    Text& label = rt.gameObject().AddComponent<Text>();
    label.SetFontSize(fontSize);
    label.SetColor(colour);
    label.SetText(text);
    return label;
  }
  // The ink of a colour channel inside a screen box (counted from the bottom left).
  static int Ink(const Bitmap& b, int x0, int y0, int x1, int y1) {
    int ink = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) ink += At(b, x, y).r > 128 ? 1 : 0;
    return ink;
  }
};

TEST_F(TextRenderTest, JapaneseTextInItsSizeColourAlignmentAndOutline) {
  Screen::Of(engine).SetSize(200, 120);
  RectTransform& canvas = AddCanvas("Canvas");
  Label(canvas, "ぬくりん温泉", {0, 30}, {200, 40}, 28, Color(1, 0.2f, 0.2f)).SetAlignment(TextAnchor::MiddleCenter);
  Text& small = Label(canvas, "Bath 42°C\n入浴", {0, -25}, {200, 50}, 16, Color(1, 1, 1));
  small.SetAlignment(TextAnchor::UpperLeft);
  auto& outline = small.gameObject().AddComponent<Outline>();
  outline.SetEffectColor(Color(0, 0.4f, 1, 1));
  outline.SetEffectDistance({1, -1});
  const Bitmap frame = Frame();
  EXPECT_TRUE(test::MatchesGolden(frame, test::kGoldenFolder, "japanese_text"));
  // Six full-width cells of 28 centred: ink from x = 16 to 184 and nowhere else on the line.
  EXPECT_GT(Ink(frame, 16, 78, 184, 102), 400);
  EXPECT_EQ(Ink(frame, 0, 78, 14, 102), 0);
  EXPECT_EQ(Ink(frame, 186, 78, 200, 102), 0);
  // The outline's colour shows around the white glyphs.
  int outlined = 0;
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 100; ++x) outlined += At(frame, x, y) == Rgba8{0, 102, 255, 255} ? 1 : 0;
  EXPECT_GT(outlined, 20);
}

TEST_F(TextRenderTest, AMonospacedTextIsDrawnInTheMonospacedFace) {
  RectTransform& canvas = AddCanvas("Canvas");
  Label(canvas, "iiii", {0, 30}, {96, 30}, 20, Color(1, 1, 1));
  Text& mono = Label(canvas, "iiii", {0, -30}, {96, 30}, 20, Color(1, 1, 1));
  mono.SetFont(std::string(FontLocator::kMonospaceFamily));
  const Bitmap frame = Frame();
  // The ink's right end on each line: four narrow i's end well before four half-width cells.
  auto rightmost = [&](int y0, int y1) {
    int right = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = 0; x < 96; ++x)
        if (At(frame, x, y).r > 128) right = std::max(right, x);
    return right;
  };
  const int proportional = rightmost(79, 109), monospaced = rightmost(19, 49);
  EXPECT_GT(proportional, 5);
  EXPECT_GT(monospaced, proportional + 8) << proportional << " " << monospaced;
}

TEST_F(TextRenderTest, MeshModifiersMoveAndTurnTheGlyphsOfTheVertexStream) {
  RectTransform& canvas = AddCanvas("Canvas");
  Text& text = Label(canvas, "ゆーゆ", {0, 0}, {96, 128}, 24, Color(1, 1, 1));
  auto& column = text.gameObject().AddComponent<ColumnText>();
  column.left = -12;
  column.top = 48;
  text.SetVerticesDirty();
  const Bitmap frame = Frame();
  EXPECT_TRUE(test::MatchesGolden(frame, test::kGoldenFolder, "vertical_text"));
  // Three cells in a column at x 36..60 from y 112 down; nothing beside it.
  EXPECT_GT(Ink(frame, 36, 88, 60, 112), 30);
  EXPECT_GT(Ink(frame, 36, 64, 60, 88), 10);
  EXPECT_GT(Ink(frame, 36, 40, 60, 64), 30);
  EXPECT_EQ(Ink(frame, 60, 0, 96, 128), 0);
  // The turned mark stands upright: taller than wide.
  int minX = 96, maxX = 0, minY = 128, maxY = 0;
  for (int y = 64; y < 88; ++y) {
    for (int x = 36; x < 60; ++x) {
      if (At(frame, x, y).r <= 128) continue;
      minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
    }
  }
  EXPECT_GT(maxY - minY, 3 * (maxX - minX));
}

}  // namespace
}  // namespace nk
