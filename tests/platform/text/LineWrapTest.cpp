/*
 * Checks where text is cut into lines, both by plain greedy filling and by balanced wrapping on
 * phrases. A LineBreaker marks where breaks are allowed or required, and WrapLines or WrapBalanced
 * then chooses among them using one advance per UTF-16 unit and a maximum width. The helper builds
 * simple made-up advances, so the expected lines can be counted by hand without a font.
 */
#include "platform/text/LineWrap.h"

#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <vector>

#include "platform/text/LineBreaker.h"
#include "platform/text/Utf16.h"

namespace nk {
namespace {

// The text wrapped at a width counted in full-width characters (ASCII half of one, the
// second half of a surrogate pair nothing), its lines joined by '|'.
std::string Wrapped(LineBreaker& breaker, const std::string& text, float width, bool balanced = false) {
  const std::u16string units = Utf8ToUtf16(text);
  std::vector<float> advances;
  // Every code unit needs its own entry, because the wrappers index advances and breaks by unit.
  // Giving the low surrogate zero lets the high one carry the width of the whole pair.
  for (char16_t c : units) advances.push_back(c == u'\n' || IsLowSurrogate(c) ? 0 : c < 0x80 ? 0.5f : 1);
  const std::vector<LineBreak> breaks = breaker.Breaks(units);
  std::string out;
  for (const WrappedLine& line : balanced ? WrapBalanced(units, advances, breaks, width)
                                          : WrapLines(units, advances, breaks, width)) {
    if (!out.empty()) out += '|';
    // A line's range runs up to the start of the next, so hanging spaces and the line break itself
    // show up in the expected strings.
    out += Utf16ToUtf8(std::u16string_view(units).substr(line.begin, line.end - line.begin));
  }
  return out;
}

TEST(LineWrap, JapaneseAndLatinBreakWhereTheRulesAllow) {
  struct Case {
    const char* what;
    std::string text;
    float width;
    std::string lines;
  };
  // Where a mark may not start a line, the break moves back by one character: four kana would fit
  // before the full stop, but え goes down with it. Hanging spaces cost no width: "Bath time is" is
  // 12 half-width letters, exactly 6, and its trailing space still stays on that line. A character
  // wider than the line, such as 𝐀 at 0.25, gets a line to itself, so wrapping still moves
  // forward.
  const Case cases[] = {
      {"between any two kana", "あいうえおかきくけこ", 4, "あいうえ|おかきく|けこ"},
      {"no full stop at a line's start", "あいうえ。かき", 4, "あいう|え。かき"},
      {"no comma at a line's start", "あいうえ、かき", 4, "あいう|え、かき"},
      {"no small kana at a line's start", "あいうえっと", 4, "あいう|えっと"},
      {"no small katakana at a line's start", "アイウエャン", 4, "アイウ|エャン"},
      {"no long-vowel mark at a line's start", "あいうえーる", 4, "あいう|えーる"},
      {"no closing bracket at a line's start", "あいうえ」お", 4, "あいう|え」お"},
      {"no line ends after an opening bracket", "あいう「えお」", 4, "あいう|「えお」"},
      {"no line ends after an opening parenthesis", "あいう（えお）", 4, "あいう|（えお）"},
      {"Latin words break at spaces, which hang", "Bath time is here", 5, "Bath time |is here"},
      {"a line may fill its width exactly", "Bath time is here", 6, "Bath time is |here"},
      {"a word wider than the line is cut", "Supercalifragilistic", 3, "Superc|alifra|gilist|ic"},
      {"several spaces hang together", "ab  cd", 1, "ab  |cd"},
      {"Japanese meets Latin", "今日はgood dayです", 5, "今日はgood |dayです"},
      {"a line break always ends the line", "あい\nうえお", 10, "あい\n|うえお"},
      {"an empty line between two", "あ\n\nい", 10, "あ\n|\n|い"},
      {"an emoji is one character", "あ😀い", 1, "あ|😀|い"},
      {"a surrogate pair is never cut", "𝐀b", 0.25f, "𝐀|b"},
      {"an infinite width breaks only at line breaks", "あいうえおかきくけこ Bath time\nです", INFINITY,
       "あいうえおかきくけこ Bath time\n|です"},
      {"nothing at all", "", 4, ""},
  };
  LineBreaker breaker;
  for (const Case& c : cases) EXPECT_EQ(Wrapped(breaker, c.text, c.width), c.lines) << c.what;
}

// Messages: Japanese breaks between phrases, and the lines are balanced so that none ends the
// text as a lone word (the orphans "くださ|い。" and "ダウンロードし|ます。").
TEST(LineWrap, MessagesBreakByPhraseIntoBalancedLines) {
  struct Case {
    const char* what;
    std::string text;
    float width;
    std::string lines;
  };
  // The second text has 20 characters for a width of 18, and balancing splits it 8 and 12 instead
  // of filling the first line. The last case is a single phrase of nine characters, cut into 3, 3
  // and 3 rather than leaving a short tail.
  const Case cases[] = {
      {"a phrase stays whole", "データをダウンロードします。", 12, "データを|ダウンロードします。"},
      {"the last line is not a lone word", "しばらくしてからもう一度お試しください。", 18,
       "しばらくしてから|もう一度お試しください。"},
      {"three lines come out about equal", "通信に失敗しました。電波の良いところでもう一度お試しください。", 14,
       "通信に失敗しました。|電波の良いところで|もう一度お試しください。"},
      {"a line that fits is left alone", "お風呂の時間です。", 20, "お風呂の時間です。"},
      {"line breaks still end lines", "保存しました。\nまたね。", 20, "保存しました。\n|またね。"},
      {"a phrase wider than the line is still cut", "ダウンロードします", 4, "ダウン|ロード|します"},
  };
  LineBreaker breaker(LineBreakUnit::Phrases);
  for (const Case& c : cases) EXPECT_EQ(Wrapped(breaker, c.text, c.width, true), c.lines) << c.what;
}

TEST(LineWrap, WidthsLeaveOutHangingSpacesAndLineBreaks) {
  const std::u16string text = u"ab cd\nef";
  const std::vector<float> advances{1, 1, 1, 1, 1, 0, 1, 1};
  LineBreaker breaker;
  const auto lines = WrapLines(text, advances, breaker.Breaks(text), 3);
  // Each entry is begin, end and width. The first line covers units 0 to 2 including the space,
  // yet its width is 2, from the letters alone.
  EXPECT_EQ(lines, (std::vector<WrappedLine>{{0, 3, 2}, {3, 6, 2}, {6, 8, 2}}));
  // The breaker's own view: allowed after the space, a must after the line break.
  const auto breaks = breaker.Breaks(text);
  // An entry describes the break just before its unit: the space is unit 2, so the permission sits
  // at 3.
  EXPECT_EQ(breaks[0], LineBreak::None);
  EXPECT_EQ(breaks[1], LineBreak::None);
  EXPECT_EQ(breaks[3], LineBreak::Allowed);
  EXPECT_EQ(breaks[6], LineBreak::Mandatory);
  // Three advances for eight units are refused with an exception.
  EXPECT_THROW(WrapLines(text, std::vector<float>(3), breaks, 3), std::invalid_argument);
}

}  // namespace
}  // namespace nk
