/*
 * Checks conversion between UTF-8 and UTF-16, and lengths and substrings that take UTF-8 text but
 * count in UTF-16 units. Malformed input never fails a conversion here: it turns into U+FFFD, and
 * only IsValidUtf8 reports it. The tables therefore cover both the repaired text and the plain
 * verdict for similar byte sequences.
 */
#include "platform/text/Utf16.h"

#include <gtest/gtest.h>

namespace nk {
namespace {

TEST(Utf16, LengthsCountCodeUnits) {
  struct Case {
    std::string text;
    std::size_t length;
  };
  // Length is neither bytes nor visible characters: あいう is nine bytes but 3 units, and one emoji
  // is a surrogate pair, so 2.
  const Case cases[] = {
      {"", 0}, {"abc", 3}, {"あいう", 3}, {"ぬくりん", 4}, {"😀", 2}, {"a😀b", 4}, {"ｋｍ", 2}, {"é", 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Utf16Length(c.text), c.length) << c.text;
    EXPECT_EQ(Utf16ToUtf8(Utf8ToUtf16(c.text)), c.text);
  }
  EXPECT_EQ(Utf8ToUtf16("a😀"), std::u16string(u"a\xD83D\xDE00"));
}

TEST(Utf16, MalformedInputBecomesReplacementCharacters) {
  // One U+FFFD per maximal ill-formed subpart, as Unicode recommends.
  struct Case {
    std::string bytes;
    std::u16string expected;
  };
  // Some literals are split before a b because a hex escape swallows every hex digit after it, and
  // b is one. The string with a zero byte passes its length, as a plain literal would end at the
  // zero.
  const Case cases[] = {
      {"\xff", u"\uFFFD"},
      {"a\xe3\x81", u"a\uFFFD"},             // a three-byte sequence cut short
      {"\xe3\x81" "b", u"\uFFFD" "b"},
      {"\xc0\xaf", u"\uFFFD\uFFFD"},         // overlong '/'
      {"\xed\xa0\x80", u"\uFFFD\uFFFD\uFFFD"},  // an encoded surrogate
      {"\x80\x80", u"\uFFFD\uFFFD"},         // stray continuation bytes
      {"\xf4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // past U+10FFFF
      {std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
  };
  for (const Case& c : cases) EXPECT_EQ(Utf8ToUtf16(c.bytes), c.expected);
  // The first three bytes form one kana, and the stray byte counts as the one replacement unit it
  // would become.
  EXPECT_EQ(Utf16Length("\xe3\x81\x82\xff"), 2u);
  EXPECT_EQ(Utf16ToUtf8(u"\xD800x"), "\xEF\xBF\xBDx");  // an unpaired surrogate
  EXPECT_EQ(Utf16ToUtf8(u"x\xDC00"), "x\xEF\xBF\xBD");
}

TEST(Utf16, ConvertsBothWaysAndReplacesBrokenBytes) {
  // One, three and four bytes long, these characters become one, one and two UTF-16 units.
  const std::string text = "a\xE3\x81\x82\xF0\x9F\x98\x80";
  EXPECT_EQ(Utf8ToUtf16(text), std::u16string(u"a\u3042\U0001F600"));
  EXPECT_EQ(Utf16ToUtf8(Utf8ToUtf16(text)), text);
  EXPECT_EQ(Utf8ToUtf16("\xC3"), u"\uFFFD");                      // cut short
  EXPECT_EQ(Utf8ToUtf16("\xC0\xAF"), u"\uFFFD\uFFFD");            // overlong
  EXPECT_EQ(Utf8ToUtf16("\xED\xA0\x80x"), u"\uFFFD\uFFFD\uFFFDx");  // an encoded surrogate
  EXPECT_EQ(Utf16ToUtf8(u"\xD800"), "\xEF\xBF\xBD");               // a lone surrogate
}

TEST(Utf16, ValidUtf8IsWellFormedAndNothingElse) {
  struct Case {
    std::string bytes;
    bool valid;
  };
  // The E0 9F and F0 8F rows are overlong forms that show only in the second byte, so checking the
  // lead byte alone would let them through.
  const Case cases[] = {
      {"", true},
      {"abc", true},
      {"ぬくりん😀", true},
      {std::string("a\0b", 3), true},
      {"\xF4\x8F\xBF\xBF", true},   // U+10FFFF, the last code point
      {"\xC3", false},                // cut short
      {"\xE3\x81", false},
      {"\xE3\x81" "b", false},
      {"\x80", false},                // a stray continuation byte
      {"\xC0\xAF", false},            // overlong
      {"\xC1\xBF", false},
      {"\xE0\x9F\xBF", false},
      {"\xF0\x8F\xBF\xBF", false},
      {"\xED\xA0\x80", false},        // an encoded surrogate
      {"\xF4\x90\x80\x80", false},    // past U+10FFFF
      {"\xF5\x80\x80\x80", false},
      {"\xFF", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsValidUtf8(c.bytes), c.valid) << ::testing::PrintToString(c.bytes);
}

TEST(Utf16, SubstringByCodeUnits) {
  struct Case {
    std::string text;
    std::size_t start, length;
    std::string expected;
  };
  // A length past the end is cut to what is left, and a start at or beyond the end gives an empty
  // string. Cutting through a surrogate pair leaves half of it, which comes out as U+FFFD: units 2
  // and 3 of a😀b are the low surrogate and b.
  const Case cases[] = {
      {"こんにちは", 1, 2, "んに"},
      {"こんにちは", 3, std::u16string::npos, "ちは"},
      {"こんにちは", 3, 100, "ちは"},
      {"こんにちは", 5, 1, ""},
      {"こんにちは", 9, 1, ""},
      {"a😀b", 1, 2, "😀"},
      {"a😀b", 2, 2, "\xEF\xBF\xBD" "b"},  // the pair's second half alone
      {"a😀b", 0, 2, "a\xEF\xBF\xBD"},
  };
  for (const Case& c : cases) EXPECT_EQ(Utf16Substring(c.text, c.start, c.length), c.expected) << c.text << c.start;
}

}  // namespace
}  // namespace nk
