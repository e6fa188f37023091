// The screen check on small screens built for it: one that keeps every rule, and one element
// for each rule broken, each found and named with its measure.
#include "tests/screens/ScreenCheck.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/canvas/Button.h"
#include "platform/canvas/Outline.h"
#include "platform/canvas/RectMask2D.h"
#include "platform/canvas/Screen.h"
#include "platform/canvas/Text.h"
#include "platform/render/OffscreenRenderer.h"
#include "tests/support/CanvasFixture.h"

namespace nk {
namespace {

using ::testing::HasSubstr;

constexpr Color kPaper{0.98f, 0.96f, 0.92f, 1};
constexpr Color kInk{0.2f, 0.2f, 0.25f, 1};

class ScreenCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Screen::Of(engine).SetSize(1080, 1920);
    std::string error;
    renderer = OffscreenRenderer::Create(RenderBackend::Software, &error);
    ASSERT_TRUE(renderer) << error;
    RectTransform& canvas = test::MakeCanvas(engine);
    root = &test::MakeImage(canvas.gameObject(), "Panel", {0, 0}, {1080, 1920}).gameObject();
    root->GetComponent<Image>()->SetColor(kPaper);
  }

  Text& Label(GameObject& parent, const std::string& name, Vec2 centre, Vec2 size, std::string text, int fontSize = 40,
              Color colour = kInk) {
    Text& t = test::MakeRect(parent, name, centre, size).gameObject().AddComponent<Text>();
    t.SetText(std::move(text));
    t.SetFontSize(fontSize);
    t.SetColor(colour);
    t.raycastTarget = false;
    return t;
  }
  GameObject& Button(GameObject& parent, const std::string& name, Vec2 centre, Vec2 size, std::string label) {
    Image& image = test::MakeImage(parent, name, centre, size);
    image.SetColor({0.85f, 0.9f, 1, 1});
    image.gameObject().AddComponent<nk::Button>();
    Text& t = Label(image.gameObject(), name + "Label", {0, 0}, size, std::move(label));
    t.SetAlignment(TextAnchor::MiddleCenter);
    return image.gameObject();
  }

  std::vector<ScreenFinding> Check() {
    engine.Step(1.0 / 60);
    return ScreenCheck(*renderer).Check(engine);
  }
  static std::vector<std::string> Lines(const std::vector<ScreenFinding>& findings) {
    std::vector<std::string> lines;
    for (const ScreenFinding& f : findings) lines.push_back(Describe("Fixture", f));
    return lines;
  }

  Engine engine;
  std::unique_ptr<OffscreenRenderer> renderer;
  GameObject* root = nullptr;
};

TEST_F(ScreenCheckTest, AScreenThatKeepsTheRulesHasNoFinding) {
  Label(*root, "Message", {0, 300}, {900, 200}, "データをダウンロードします。よろしいですか？").SetPhrases(true);
  Button(*root, "Yes", {-200, 0}, {300, 120}, "はい");
  Button(*root, "No", {200, 0}, {300, 120}, "いいえ");
  // A button on a tap area that takes the rest of the screen is layered, not overlapping.
  Image& area = test::MakeImage(*root, "TapArea", {0, -500}, {1080, 600});
  area.SetColor(kPaper);
  area.gameObject().AddComponent<nk::Button>();
  Button(area.gameObject(), "Close", {0, 0}, {200, 100}, "閉じる");
  // White on a dark plate with an outline; large pale text at 3:1.
  Image& plate = test::MakeImage(*root, "Plate", {0, 700}, {900, 150});
  plate.SetColor({0.35f, 0.2f, 0.1f, 1});
  Label(plate.gameObject(), "PlateText", {0, 0}, {900, 150}, "お知らせ", 48, {1, 1, 1, 1}).SetAlignment(TextAnchor::MiddleCenter);
  Label(*root, "Display", {0, 500}, {900, 120}, "ぬくりん", 80, {0.45f, 0.45f, 0.45f, 1});
  // A list scrolled under its mask: the rows cut at its edge are the mask's, and a label of
  // a row scrolled out of sight is not judged.
  Image& list = test::MakeImage(*root, "List", {0, -150}, {900, 130});
  list.SetColor(kPaper);
  list.gameObject().AddComponent<RectMask2D>();
  Label(list.gameObject(), "RowCut", {0, 60}, {900, 60}, "半分だけ見える行", 40);
  Label(list.gameObject(), "RowHidden", {0, 400}, {900, 60}, "見えない行だけど長い長い長い長い長い長い長い長い長い長い長い長い", 40);
  // Covered by an opaque picture drawn over it.
  Label(*root, "Covered", {0, -850}, {200, 60}, "隠れた文字", 40, {0.97f, 0.95f, 0.9f, 1});
  test::MakeImage(*root, "Cover", {0, -850}, {300, 100}).SetColor({0.1f, 0.1f, 0.1f, 1});
  // Pale text of the screen behind a dialog's dim waits behind it: the dialog is judged.
  Image& behind = test::MakeImage(*root, "Behind", {0, -700}, {1080, 120});
  behind.SetColor(kPaper);
  Label(behind.gameObject(), "Waiting", {0, 0}, {900, 100}, "うしろの画面", 40, {0.6f, 0.6f, 0.6f, 1});
  test::MakeImage(*root, "Dim", {0, -700}, {1080, 120}).SetColor({0, 0, 0, 0.5f});
  const auto findings = Check();
  EXPECT_THAT(Lines(findings), ::testing::IsEmpty());
}

TEST_F(ScreenCheckTest, EachBrokenRuleIsFoundAndNamedWithItsMeasure) {
  // The review dialog's fault: a label wider than its button runs out of it.
  Button(*root, "Review", {0, 700}, {400, 120}, "レビューを書いてプレゼントを受け取る")
      .GetComponentInChildren<Text>()
      ->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
  // A text placed half off its frame.
  Image& card = test::MakeImage(*root, "Card", {0, 450}, {400, 200});
  card.SetColor({0.9f, 0.85f, 0.8f, 1});
  Label(card.gameObject(), "CardCaption", {250, 0}, {300, 60}, "はみ出す説明");
  // Two buttons side by side that cross.
  Button(*root, "Left", {-100, 150}, {300, 120}, "左");
  Button(*root, "Right", {100, 150}, {300, 120}, "右");
  // Grey on grey.
  Image& plate = test::MakeImage(*root, "Plate", {0, -100}, {900, 100});
  plate.SetColor({0.7f, 0.7f, 0.7f, 1});
  Label(plate.gameObject(), "Off", {0, 0}, {900, 100}, "OFF", 40, {0.55f, 0.55f, 0.55f, 1});
  // Wrapped by character: "す。" alone on the last line.
  Label(*root, "Message", {0, -350}, {520, 200}, "データをダウンロードします。");
  // A close button too small to hit.
  Button(*root, "Close", {400, -700}, {60, 60}, "×");
  // A drawer's last item hanging out of the drawer: its label is inside its button, not
  // inside the drawer.
  Image& drawer = test::MakeImage(*root, "Drawer", {-250, -600}, {400, 200});
  drawer.SetColor({0.95f, 0.9f, 0.85f, 1});
  Button(drawer.gameObject(), "LastItem", {0, -110}, {300, 100}, "おやすみ");

  const std::vector<std::string> lines = Lines(Check());
  auto has = [&](const std::string& part) {
    return ::testing::Contains(HasSubstr(part));
  };
  EXPECT_THAT(lines, has("Fixture: text-outside Review/ReviewLabel: \"レ\""));
  EXPECT_THAT(lines, has("of its rectangle"));
  EXPECT_THAT(lines, has("Fixture: text-outside Card/CardCaption: "));
  EXPECT_THAT(lines, has("of its frame Panel/Card"));
  EXPECT_THAT(lines, has("Fixture: overlap Panel/Left and Panel/Right: they overlap by 100 x 120 px"));
  EXPECT_THAT(lines, has("Fixture: contrast Plate/Off: 1."));
  EXPECT_THAT(lines, has("Fixture: orphan Panel/Message: the last line \"す。\" is one word"));
  EXPECT_THAT(lines, has("Fixture: small-button Panel/Close: 60 x 60 px, its smaller side under 88"));
  EXPECT_THAT(lines, has("Fixture: text-outside LastItem/LastItemLabel: "));
  EXPECT_THAT(lines, has("of its frame Panel/Drawer"));
  EXPECT_EQ(lines.size(), 7u) << ::testing::PrintToString(lines);
}

TEST_F(ScreenCheckTest, SizesAreMeasuredInPixelsOfTheReferenceWidth) {
  // On a screen half as wide, a button of 100 reference pixels is drawn 50 pixels wide.
  Screen::Of(engine).SetSize(540, 960);
  Button(*root, "Wide", {0, 0}, {400, 100}, "押す");
  Button(*root, "Narrow", {0, -400}, {400, 80}, "押す");
  const std::vector<std::string> lines = Lines(Check());
  EXPECT_THAT(lines, ::testing::ElementsAre("Fixture: small-button Panel/Narrow: 400 x 80 px, its smaller side under 88"));
}

}  // namespace
}  // namespace nk
