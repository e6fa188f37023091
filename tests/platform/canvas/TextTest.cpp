#include "platform/canvas/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/font/FontLocator.h"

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

// The left edges of the quads of the text's characters, and their lines' tops.
struct Quads {
  std::vector<float> left, right, top;
};
Quads QuadsOf(Text& text) {
  Quads q;
  const auto& mesh = text.mesh();
  for (std::size_t i = 0; i + 5 < mesh.size(); i += 6) {
    q.left.push_back(mesh[i].position.x);
    q.right.push_back(mesh[i + 2].position.x);
    q.top.push_back(mesh[i].position.y);
  }
  return q;
}

TEST(Text, OneQuadPerUtf16CodeUnitInTextOrder) {
  Label l;
  l.text.SetFontSize(30);
  // "a", a kanji, an emoji (two code units), a line break, "b".
  l.text.SetText("a\xE6\xBC\xA2\xF0\x9F\x98\x80\nb");
  const auto& mesh = l.text.mesh();
  ASSERT_EQ(mesh.size(), 6u * 6u);
  const std::vector<float> em = Typesetter::Of(l.engine).AdvancesEm(l.text.CodeUnits(), "");
  const float a = em[0] * 30;
  // The upper-left layout: the first glyph's corners 0 and 3 of its group are opposite.
  const Rect r = l.text.rectTransform().rect();
  EXPECT_EQ(mesh[0].position, Vec3(r.x, r.y + r.height, 0));
  EXPECT_EQ(mesh[2].position, Vec3(r.x + a, r.y + r.height - 30, 0));
  EXPECT_EQ(mesh[3].position, mesh[2].position);
  // The kanji starts where "a" ends and is a full font size wide.
  EXPECT_FLOAT_EQ(mesh[6].position.x, r.x + a);
  EXPECT_FLOAT_EQ(mesh[8].position.x, r.x + a + 30);
  // The emoji's second half and the line break take no width.
  EXPECT_FLOAT_EQ(mesh[20].position.x, mesh[18].position.x);
  EXPECT_FLOAT_EQ(mesh[26].position.x, mesh[24].position.x);
  // The second line starts at the left edge, one line height lower.
  EXPECT_FLOAT_EQ(mesh[30].position.x, r.x);
  EXPECT_FLOAT_EQ(mesh[30].position.y, r.y + r.height - 30 * Text::kLineHeightEm);
}

TEST(Text, TheProportionalFaceUnlessTheMonospacedOneIsAskedFor) {
  Label l;
  Typesetter& typesetter = Typesetter::Of(l.engine);
  const std::vector<float> proportional = typesetter.AdvancesEm(u"iWあ", "");
  EXPECT_LT(proportional[0], 0.4f) << "an i is narrow";
  EXPECT_GT(proportional[1], 0.7f) << "a W is wide";
  EXPECT_FLOAT_EQ(proportional[2], 1) << "kana are square";
  const std::vector<float> mono = typesetter.AdvancesEm(u"iWあ", FontLocator::kMonospaceFamily);
  EXPECT_FLOAT_EQ(mono[0], 0.5f);
  EXPECT_FLOAT_EQ(mono[1], 0.5f);
  EXPECT_FLOAT_EQ(mono[2], 1);

  l.text.SetFontSize(20);
  l.text.SetText("iiii");
  const float narrow = QuadsOf(l.text).right.back();
  l.text.SetFont(std::string(FontLocator::kMonospaceFamily));
  EXPECT_GT(QuadsOf(l.text).right.back(), narrow) << "the face change lays the text out again";
}

TEST(Text, WrapsInsideItsRectangleAndAlignsEachLine) {
  Label l;  // 400 wide
  l.text.SetFontSize(40);
  // Twelve kana: ten fit a line of 400.
  l.text.SetText("おふろのじかんですよ。ゆっくり");
  l.text.SetAlignment(TextAnchor::UpperLeft);
  const Rect r = l.text.rectTransform().rect();
  Quads q = QuadsOf(l.text);
  ASSERT_EQ(q.left.size(), 15u);
  // "。" may not start a line: the line ends before "よ", which goes down with it.
  EXPECT_FLOAT_EQ(q.left[9], r.x) << "よ starts the second line";
  EXPECT_FLOAT_EQ(q.top[9], q.top[0] - 40 * Text::kLineHeightEm);
  for (std::size_t i = 0; i < 15; ++i) EXPECT_LE(q.right[i], r.x + r.width + 1e-3f) << i;

  l.text.SetAlignment(TextAnchor::UpperRight);
  q = QuadsOf(l.text);
  EXPECT_FLOAT_EQ(q.right[8], r.x + r.width) << "the first line ends at the right edge";
  EXPECT_FLOAT_EQ(q.right[14], r.x + r.width) << "and so does the second";
  l.text.SetAlignment(TextAnchor::MiddleCenter);
  q = QuadsOf(l.text);
  EXPECT_NEAR(q.left[0] - r.x, r.x + r.width - q.right[8], 1e-3f) << "centred";
  EXPECT_NEAR(q.top[0] - (r.y + r.height / 2), (r.y + r.height / 2) - (q.top[9] - 40), 1e-3f)
      << "the block is centred vertically";

  // Without wrapping the line runs on past the right edge.
  l.text.SetAlignment(TextAnchor::UpperLeft);
  l.text.SetHorizontalOverflow(HorizontalWrapMode::Overflow);
  q = QuadsOf(l.text);
  EXPECT_FLOAT_EQ(q.top[14], q.top[0]);
  EXPECT_FLOAT_EQ(q.right[14], r.x + 15 * 40);
}

TEST(Text, LinesBelowTheRectangleOverflowOrAreCutAsSet) {
  Label l;  // 400 x 100
  l.text.SetFontSize(40);
  // Three lines of ten kana: 40 + 52 fits 100, the third line does not.
  l.text.SetText("あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほ");
  Quads q = QuadsOf(l.text);
  const float lowest = *std::min_element(q.top.begin(), q.top.end()) - 40;
  EXPECT_LT(lowest, l.text.rectTransform().rect().y) << "overflow: the third line shows below";
  EXPECT_FLOAT_EQ(l.text.PreferredSize().y, 40 + 2 * 52);

  l.text.SetVerticalOverflow(VerticalWrapMode::Truncate);
  const auto& mesh = l.text.mesh();
  ASSERT_EQ(mesh.size(), 30u * 6u) << "still one quad per unit";
  for (std::size_t k = 0; k < 30; ++k) {
    const bool collapsed = mesh[k * 6].position == mesh[k * 6 + 2].position;
    EXPECT_EQ(collapsed, k >= 20) << k;
  }
  EXPECT_FLOAT_EQ(l.text.PreferredSize().y, 40 + 52);
  // A rectangle lower than one line shows nothing.
  l.text.rectTransform().sizeDelta = {400, 30};
  EXPECT_FLOAT_EQ(l.text.PreferredSize().y, 0);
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
