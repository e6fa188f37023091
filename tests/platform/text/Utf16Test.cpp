#include "platform/text/Utf16.h"

#include <gtest/gtest.h>

namespace nk {
namespace {

TEST(Utf16, LengthsCountCodeUnits) {
  struct Case {
    std::string text;
    std::size_t length;
  };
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
  EXPECT_EQ(Utf16Length("\xe3\x81\x82\xff"), 2u);
  EXPECT_EQ(Utf16ToUtf8(u"\xD800x"), "\xEF\xBF\xBDx");  // an unpaired surrogate
  EXPECT_EQ(Utf16ToUtf8(u"x\xDC00"), "x\xEF\xBF\xBD");
}

TEST(Utf16, SubstringByCodeUnits) {
  struct Case {
    std::string text;
    std::size_t start, length;
    std::string expected;
  };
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
