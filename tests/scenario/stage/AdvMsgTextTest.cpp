/*
 * Covers a typewriter for messages in two layers. The static helpers, which break lines and take
 * out speed tags, are called directly on UTF-16 text. The fixture then places a real text under a
 * mask and drives it by the engine's clock: Start sets the interval and the message, and ShownAt
 * steps frames, calling TextUpdate after each, and returns how many characters are visible.
 * Scrolling, sizes, alignment and the width in letters are checked on the same object.
 */
#include "scenario/stage/AdvMsgText.h"

#include <gtest/gtest.h>

#include "platform/canvas/RectMask2D.h"
#include "platform/core/Engine.h"
#include "platform/text/Utf16.h"
#include "scenario/script/AdvDefine.h"
#include "tests/support/CanvasFixture.h"
#include "tests/support/Stepping.h"
#include "ui/kit/Theme.h"

namespace nk {
namespace {

using testing::kFrame;

// Counts UTF-16 units between line feeds. There is one more entry than there are line feeds, so an
// empty text gives {0} and a closing LF adds a 0.
std::vector<int> LineLengths(std::u16string_view text) {
  std::vector<int> lengths{0};
  for (char16_t c : text) {
    if (c == u'\n') {
      lengths.push_back(0);
      continue;
    }
    ++lengths.back();
  }
  return lengths;
}

// Makes one run of the same letter per length, joined by line feeds: {21, 21} is 43 units long.
// The letters carry no meaning, since only the lengths are compared.
std::u16string Paragraphs(std::initializer_list<int> lengths) {
  std::u16string text;
  for (int length : lengths) {
    if (!text.empty()) text += u'\n';
    text += std::u16string(static_cast<std::size_t>(length), u'あ');
  }
  return text;
}

// The table pins the exact result and not an even split: 21 letters become 20 and 1, while 41
// become 20 and 21. A line can therefore be one longer than 20.
TEST(AdvMsgText, LineBreakingWithItsCounter) {
  struct Case {
    std::initializer_list<int> paragraphs;
    std::vector<int> lines;
  } cases[] = {
      {{20}, {20}},
      {{21}, {20, 1}},
      {{100}, {20, 20, 20, 20, 20}},
      {{81}, {20, 20, 20, 21}},
      {{41}, {20, 21}},
      {{42}, {20, 20, 2}},
      {{21, 21}, {20, 1, 21}},             // the counter makes the second paragraph ask for more
      {{45, 45, 45}, {20, 20, 5, 20, 20, 5, 20, 20, 5}},
  };
  for (const Case& c : cases) {
    const std::u16string text = Paragraphs(c.paragraphs);
    EXPECT_EQ(LineLengths(AdvMsgText::BreakLines(text)), c.lines) << Utf16ToUtf8(text);
  }
}

// The key is the position in the text that remains, not in the message. In the case with speeds 2
// and 0.25 the second tag gets 2, because the first is gone by then. The speeds are exact in
// binary, so the maps can be compared with ==.
TEST(AdvMsgText, SpeedTagsAreRecordedAndRemoved) {
  struct Case {
    const char16_t* message;
    const char16_t* text;
    std::map<int, float> tags;
  } cases[] = {
      {u"ab<speed=0.5>cd", u"abcd", {{2, 0.5f}}},
      {u"<speed=>rest", u"rest", {{0, 0}}},                          // no number: speed 0
      {u"a<speed=1>b<speed=1>c", u"abc", {{1, 1}}},                  // identical tags go at the first
      {u"a<speed=2>b<speed=0.25>c", u"abc", {{1, 2}, {2, 0.25f}}},
      {u"x<speed=12", u"x", {{1, 12}}},                              // the number runs to the end
      {u"x<speed=", u"x", {{1, 0}}},
      {u"<speed=.5>y", u"5>y", {{0, 0}}},                            // "." alone is no number
      {u"plain", u"plain", {}},
  };
  for (const Case& c : cases) {
    std::u16string message = c.message;
    std::map<int, float> tags;
    AdvMsgText::DetectSpeedTags(message, tags);
    EXPECT_EQ(message, c.text) << Utf16ToUtf8(c.message);
    EXPECT_EQ(tags, c.tags) << Utf16ToUtf8(c.message);
  }
}

class AdvMsgTextTest : public ::testing::Test {
 protected:
  AdvMsgTextTest() {
    RectTransform& canvas = test::MakeCanvas(engine);
    RectTransform& mask = test::MakeRect(canvas.gameObject(), "Mask", {0, 0}, {1200, 216});
    mask.gameObject().AddComponent<RectMask2D>();
    RectTransform& rect = RectTransform::CreateChild(mask.gameObject(), "MessageText");
    // With the anchors and the pivot at the top left, position {0, 0} puts the first line at the
    // top edge of the mask.
    rect.anchorMin = rect.anchorMax = rect.pivot = {0, 1};
    rect.sizeDelta = {1200, 60};
    rect.anchoredPosition = {0, 0};
    Text& text = rect.gameObject().AddComponent<Text>();
    text.SetFontSize(AdvDefine::MESSAGE_TEXT_SIZE);
    typewriter = &rect.gameObject().AddComponent<AdvMsgText>();
    typewriter->messageText = &text;
    typewriter->Init();
  }

  // The characters shown after stepping to `seconds` after the message started.
  int ShownAt(double seconds) {
    // The time counts from the start of the message, not from the last call, so calls must go
    // forwards. The small margin stops rounding in the clock from costing an extra frame.
    while (engine.time().time - start < seconds - 1e-9) {
      engine.Step(kFrame);
      typewriter->TextUpdate();
    }
    return typewriter->shownLength();
  }
  void Start(std::string_view text, float interval) {
    // The interval is set before the text, so the message is timed with it from its first
    // character.
    typewriter->intervalForCharacterDisplay = interval;
    typewriter->SetText(text);
    start = engine.time().time;
    typewriter->TextUpdate();
  }
  float LineStep() const { return Text::kLineHeightEm * AdvDefine::MESSAGE_TEXT_SIZE; }

  Engine engine;
  AdvMsgText* typewriter = nullptr;
  double start = 0;
};

TEST_F(AdvMsgTextTest, TypesByElapsedTimeAtTheInterval) {
  for (float interval : {0.1f, 0.06f}) {
    Start("ゆっくりお湯につかって、からだを温めようね。", interval);
    EXPECT_EQ(typewriter->shownLength(), 0);
    // Half an interval is added to stay clear of the moment a character appears: at 0.1 s, five
    // characters are checked at 0.55 s. Even for 0.06 s that margin of 0.03 s is longer than a
    // frame.
    for (int n : {1, 5, 12}) EXPECT_EQ(ShownAt((n + 0.5) * interval), n) << interval;
    EXPECT_TRUE(typewriter->isUpdate());
    ShownAt(30 * interval);
    EXPECT_FALSE(typewriter->isUpdate());
    EXPECT_EQ(typewriter->messageText->text(), "ゆっくりお湯につかって、からだを温めよう\nね。") << "20 a line";
  }
}

TEST_F(AdvMsgTextTest, ASpeedTagChangesTheIntervalFromItsPosition) {
  Start("はや<speed=0.5>おそい", 0.1f);
  EXPECT_EQ(ShownAt(0.25), 2);
  // The second letter appears at about 0.2 s and the 0.5 s steps count from there, so the third is
  // due near 0.7 s and the fourth near 1.2 s. The checks at 0.65, 0.8 and 1.3 s fall on either
  // side of these.
  EXPECT_EQ(ShownAt(0.25 + 0.4), 2) << "the slower speed starts when typing reaches it";
  EXPECT_EQ(ShownAt(0.25 + 0.55), 3);
  EXPECT_EQ(ShownAt(0.25 + 1.05), 4);
}

TEST_F(AdvMsgTextTest, NoIntervalShowsEverythingAtOnce) {
  Start("すぐに全部", 0);
  EXPECT_EQ(typewriter->shownLength(), 5) << "an interval of 0 divides by nothing";
  Start("ここから<speed=0>いっきに", 0.1f);
  // The four letters before the tag are out at 0.4 s; the other four then come together, which
  // makes 8.
  EXPECT_EQ(ShownAt(0.45), 8) << "a speed of 0 shows the rest in the frame that reaches it";
  Start("", 0.1f);
  EXPECT_FALSE(typewriter->isUpdate()) << "an empty message completes at once";
}

TEST_F(AdvMsgTextTest, FourLinesScrollOneLineWhenTheFourthBegins) {
  Start("一行目\n二行目\n三行目\n四行目", 0.1f);
  // Line feeds count as shown characters. Three lines of three letters with their line feeds are
  // 12 units, so 11 is still in the third line and 13 is the first letter of the fourth.
  EXPECT_EQ(ShownAt(1.15), 11);
  EXPECT_FLOAT_EQ(typewriter->scrolled(), 0) << "three lines stay in place";
  EXPECT_EQ(ShownAt(1.35), 13);
  EXPECT_NEAR(typewriter->scrolled(), LineStep(), 0.5);
  typewriter->SetTextPosInit();
  EXPECT_FLOAT_EQ(typewriter->scrolled(), 0);
}

TEST_F(AdvMsgTextTest, AForcedDisplayOfSixLinesScrollsThreeLinesAtOnce) {
  Start("1\n2\n3\n4\n5\n6", 0.1f);
  ShownAt(0.15);
  typewriter->ForceDisp();
  // The result of ForceDisp is read after one TextUpdate, without stepping the engine. Six lines
  // with three left in view make a scroll of three.
  typewriter->TextUpdate();
  EXPECT_FALSE(typewriter->isUpdate());
  EXPECT_NEAR(typewriter->scrolled(), 3 * LineStep(), 0.5);
}

TEST_F(AdvMsgTextTest, SizesAndTheNineCellGrid) {
  // The normal, the large and, for any other value, the small size, all on the type scale.
  const std::pair<int, int> sizes[] = {
      {0, kit::type::kLarge}, {1, kit::type::kDisplay}, {5, kit::type::kFine}, {-1, kit::type::kFine}};
  for (auto [size, font] : sizes) {
    typewriter->ChangeTxtSize(size);
    EXPECT_EQ(typewriter->messageText->fontSize(), font) << size;
  }
  // The cells are numbered 0 to 8, so 4 is the centre and 8 the lower right corner; 9 is the first
  // number outside.
  typewriter->ChangeTxtPos(4);
  EXPECT_EQ(typewriter->messageText->alignment(), TextAnchor::MiddleCenter);
  typewriter->ChangeTxtPos(8);
  EXPECT_EQ(typewriter->messageText->alignment(), TextAnchor::LowerRight);
  typewriter->ChangeTxtPos(9);
  EXPECT_EQ(typewriter->messageText->alignment(), TextAnchor::LowerRight) << "outside the grid: unchanged";
}

}  // namespace
}  // namespace nk

namespace nk {
namespace {

TEST_F(AdvMsgTextTest, SetWidthFitsTheRectangleToLettersAndLeavesTheTextEmpty) {
  Text& text = *typewriter->messageText;
  RectTransform& rect = *RectTransform::Find(text.gameObject());
  // Wider than the rectangle allows: measured on one line all the same.
  text.SetText(std::string(50, 'a'));
  // Wrapping would limit the measured width to the rectangle, so it is off while the reference is
  // taken and back on before SetWidth runs.
  text.SetHorizontalOverflow(HorizontalWrapMode::Overflow);
  const float fifty = text.PreferredSize().x;
  text.SetHorizontalOverflow(HorizontalWrapMode::Wrap);
  text.SetText({});
  // Without this the test would prove little: letters that fit into 1200 give the same width with
  // wrapping on or off.
  ASSERT_GT(fifty, 1200) << "the letters need more than the rectangle";

  typewriter->SetWidth(50);
  EXPECT_FLOAT_EQ(rect.rect().width, fifty);
  EXPECT_FLOAT_EQ(rect.rect().height, 60) << "the height is kept";
  EXPECT_EQ(text.text(), "");
  EXPECT_EQ(text.horizontalOverflow(), HorizontalWrapMode::Wrap);

  typewriter->SetWidth(5);
  // Five letters are a tenth of fifty, with a unit of tolerance for rounding in the measurement.
  EXPECT_NEAR(rect.rect().width, fifty / 10, 1.0f);
  typewriter->SetWidth(0);
  EXPECT_FLOAT_EQ(rect.rect().width, 0);
}

}  // namespace
}  // namespace nk
