/*
 * Pins down the exact text that dates, numbers and composite templates turn into, and which date
 * texts parse back into a DateTime. Most tests walk a table of cases and stream the pattern or
 * input into the failure message, so a broken row names itself. Bad input surfaces differently per
 * entry point: FormatDateTime and FormatNumber throw std::invalid_argument, the parsers return an
 * empty optional, and FormatComposite leaves the hole as written. The composite cases reuse the
 * date and number formats tested before them.
 */
#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>

#include "platform/text/CompositeFormat.h"
#include "platform/text/DateTimeFormat.h"
#include "platform/text/NumberFormat.h"

namespace nk {
namespace {

TEST(DateTimeFormat, FixedPatterns) {
  // An hour past noon tells the 24-hour HH (15) from the 12-hour hh (03), and the 123 ms give the
  // fraction letters something to print.
  const DateTime afternoon(2024, 5, 3, 15, 4, 5, 123);
  // Month, day and hour are single digits here, so the padded and unpadded letters differ: M/d
  // gives 1/9, while MM and dd give 01 and 09.
  const DateTime morning(2024, 1, 9, 9, 7, 0);
  const DateTime midnight(2024, 12, 29, 0, 30, 0);  // a Sunday
  struct Case {
    DateTime value;
    const char* pattern;
    const char* expected;
  };
  // On the 12-hour clock midnight reads 12, not 00. A quoted run and a backslashed letter are
  // copied literally, so 'T'HH\h gives T15h. A single f prints only the first digit of the
  // milliseconds, 1 out of 123.
  const Case cases[] = {
      {afternoon, "yyyy-MM-dd HH:mm:ss", "2024-05-03 15:04:05"},
      {afternoon, "yyyy/MM/dd HH:mm:ss", "2024/05/03 15:04:05"},
      {afternoon, "yyyy/MM/dd", "2024/05/03"},
      {afternoon, "yyyyMMdd", "20240503"},
      {afternoon, "HH:mm", "15:04"},
      {afternoon, "MM/dd HH:mm", "05/03 15:04"},
      {afternoon, "yyyy/MM/dd hh:mm", "2024/05/03 03:04"},
      {afternoon, "MM/dd(ddd)", "05/03(金)"},
      {afternoon, "fff", "123"},
      {afternoon, "ss.f", "05.1"},
      {afternoon, "'T'HH\\h", "T15h"},
      {morning, "M/d", "1/9"},
      {morning, "MM", "01"},
      {morning, "dd", "09"},
      {morning, "H", "9"},
      {morning, "mm", "07"},
      {morning, "ss", "00"},
      {morning, "yy", "24"},
      {midnight, "hh:mm", "12:30"},
      {midnight, "ddd", "日"},
      {DateTime(), "yyyy-MM-dd HH:mm:ss", "0001-01-01 00:00:00"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatDateTime(c.value, c.pattern), c.expected) << c.pattern;
  EXPECT_THROW(FormatDateTime(afternoon, "'unclosed"), std::invalid_argument);
  // The default text uses slashes and drops the milliseconds.
  EXPECT_EQ(ToString(afternoon), "2024/05/03 15:04:05");
}

TEST(DateTimeFormat, ExactParsingAcceptsOnlyWhatThePatternSays) {
  struct Case {
    const char* text;
    const char* pattern;
    std::optional<DateTime> expected;
  };
  // Fields the pattern lacks fall back to midnight on 0001-01-01, so 15:04 alone lands in year 1.
  // With hh and no half-day marker, 12:30 means half past midnight. M and d take one digit, MM and
  // dd insist on two. The whole text must be used up, and the date must exist: 29 February passes
  // for 2024 but not for 2023.
  const Case cases[] = {
      {"2024-05-03 15:04:05", "yyyy-MM-dd HH:mm:ss", DateTime(2024, 5, 3, 15, 4, 5)},
      {"2024/05/03", "yyyy/MM/dd", DateTime(2024, 5, 3)},
      {"20240503", "yyyyMMdd", DateTime(2024, 5, 3)},
      {"2024-02-29", "yyyy-MM-dd", DateTime(2024, 2, 29)},
      {"2024-5-3", "yyyy-M-d", DateTime(2024, 5, 3)},
      {"15:04", "HH:mm", DateTime(1, 1, 1, 15, 4, 0)},
      {"12:30", "hh:mm", DateTime(1, 1, 1, 0, 30, 0)},
      {"05.123", "ss.fff", DateTime(1, 1, 1, 0, 0, 5, 123)},
      {"2024-02-30", "yyyy-MM-dd", std::nullopt},
      {"2023-02-29", "yyyy-MM-dd", std::nullopt},
      {"2024-13-01", "yyyy-MM-dd", std::nullopt},
      {"2024-5-3", "yyyy-MM-dd", std::nullopt},
      {"2024-05-03 24:00:00", "yyyy-MM-dd HH:mm:ss", std::nullopt},
      {"2024-05-03 23:60:00", "yyyy-MM-dd HH:mm:ss", std::nullopt},
      {"2024-05-03x", "yyyy-MM-dd", std::nullopt},
      {"2024-05", "yyyy-MM-dd", std::nullopt},
      {"0000-01-01", "yyyy-MM-dd", std::nullopt},
      {"", "yyyy", std::nullopt},
      {"-1:00", "H:mm", std::nullopt},
      {"2024/05/03", "yyyy-MM-dd", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseDateTimeExact(c.text, c.pattern), c.expected) << c.text << " / " << c.pattern;

  const DateTime value(2031, 11, 7, 8, 9, 10, 456);
  // The second pattern has no separators, so parsing it back works only if each field keeps its
  // fixed width; the third mixes the two-digit month 11 with the one-digit day 7.
  for (const char* pattern : {"yyyy-MM-dd HH:mm:ss.fff", "yyyyMMddHHmmssfff", "yyyy/M/d H:m:s.fff"}) {
    EXPECT_EQ(ParseDateTimeExact(FormatDateTime(value, pattern), pattern), value) << pattern;
  }
}

TEST(DateTimeFormat, DefaultParsingOfServerTexts) {
  struct Case {
    const char* text;
    std::optional<DateTime> expected;
  };
  // The default parser is looser than the exact one: dashes or slashes, a space or T before the
  // time, unpadded fields and surrounding spaces all pass. Seconds may be missing, but an hour
  // without minutes is refused. The fraction is a decimal one, so .5 means 500 ms.
  const Case cases[] = {
      {"2024-05-01 04:00:00", DateTime(2024, 5, 1, 4, 0, 0)},
      {"2024/5/1 4:00", DateTime(2024, 5, 1, 4, 0, 0)},
      {"2024-05-01T04:00:00.5", DateTime(2024, 5, 1, 4, 0, 0, 500)},
      {" 2024-05-01 ", DateTime(2024, 5, 1)},
      {"2024-05-01", DateTime(2024, 5, 1)},
      {"2024-13-01", std::nullopt},
      {"2024-05-01 04", std::nullopt},
      {"yesterday", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseDateTime(c.text), c.expected) << c.text;
}

TEST(NumberFormat, RealNumbersRoundHalfAwayFromZeroOnTheExactValue) {
  struct Case {
    double value;
    const char* format;
    const char* expected;
  };
  // Rounding looks at the value the double really holds, not at its decimal spelling. 0.25 is
  // exact, a true tie, and goes up to 0.3; 0.35 is stored slightly below itself and goes down to
  // 0.3, just as 2.675 gives 2.67. A negative that rounds to zero loses its sign. With an empty
  // format, exponents appear at 1E+15 and 1E-05, while 0.0001 is still written plainly.
  const Case cases[] = {
      {0.5, "F0", "1"},      {1.5, "F0", "2"},        {2.5, "F0", "3"},          {-0.5, "F0", "-1"},
      {0.4, "F0", "0"},      {-0.4, "F0", "0"},       {99.5, "F0", "100"},       {0.25, "F1", "0.3"},
      {0.35, "F1", "0.3"},   {0.7404, "F1", "0.7"},   {7.407, "F1", "7.4"},      {9.96, "F1", "10.0"},
      {0.125, "F2", "0.13"}, {2.675, "F2", "2.67"},   {1.005, "F2", "1.00"},     {1, "F2", "1.00"},
      {-0.001, "F2", "0.00"}, {1e21, "F0", "1000000000000000000000"},            {12.345, "F", "12.35"},
      {1234.5, "N0", "1,235"}, {1234.5, "N2", "1,234.50"}, {-1234567.0, "N0", "-1,234,567"},
      {999.4, "N0", "999"},  {12345.0, "#,##0", "12,345"}, {0.1, "", "0.1"},     {123.0, "", "123"},
      {1e15, "", "1E+15"},   {1e-5, "", "1E-05"},     {0.0001, "", "0.0001"},   {-1.25e20, "", "-1.25E+20"},
      {123456789012345.6, "", "123456789012345.6"},   {100, "", "100"},          {-0.015, "", "-0.015"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatNumber(c.value, c.format), c.expected) << c.value << " " << c.format;
  EXPECT_EQ(FormatNumber(0.75f, "F1"), "0.8");  // a float's exact value is the double's
}

TEST(NumberFormat, Integers) {
  struct Case {
    std::int64_t value;
    const char* format;
    const char* expected;
  };
  // The D width counts digits without the sign, so -5 under D2 is -05. INT64_MIN is here because
  // its magnitude does not fit in an int64, so simply negating it before taking the digits would
  // overflow.
  const Case cases[] = {
      {5, "D2", "05"},         {-5, "D2", "-05"},         {123, "D2", "123"},         {0, "D2", "00"},
      {42, "D4", "0042"},      {-42, "D4", "-0042"},      {7, "D", "7"},              {7, "00", "07"},
      {1234567, "N0", "1,234,567"}, {-1234, "N0", "-1,234"}, {999, "N0", "999"},     {0, "N0", "0"},
      {12345, "#,##0", "12,345"}, {5, "F0", "5"},        {5, "F1", "5.0"},           {-3, "", "-3"},
      {INT64_MIN, "D", "-9223372036854775808"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatNumber(c.value, c.format), c.expected) << c.value << " " << c.format;
  EXPECT_EQ(FormatNumber(INT_MIN, "N0"), "-2,147,483,648");
  // The Try form reports a format it does not support through its result instead of throwing. D is
  // for integers only, so a double is refused even when its value is whole.
  EXPECT_FALSE(TryFormatNumber(std::int64_t{1}, "X2"));
  EXPECT_FALSE(TryFormatNumber(1.0, "D2"));
  EXPECT_THROW(FormatNumber(1, "Q"), std::invalid_argument);
}

TEST(CompositeFormat, FillsHolesAndKeepsBrokenOnes) {
  EXPECT_EQ(FormatComposite("weather_icon_{0:D2}", 3), "weather_icon_03");
  EXPECT_EQ(FormatComposite("{0:D2}:{1:D2}:{2:D2}", 1, 2, 30), "01:02:30");
  EXPECT_EQ(FormatComposite("{0:F0}%", 99.5), "100%");
  EXPECT_EQ(FormatComposite("{0:#,##0}歩", 12345), "12,345歩");
  EXPECT_EQ(FormatComposite("{0:yyyy-MM-dd}", DateTime(2024, 5, 1, 4, 0, 0)), "2024-05-01");
  // Holes pick their argument by index, so a translation can reorder them freely.
  EXPECT_EQ(FormatComposite("{1}さん、{0}", "おはよう", std::string("ゆい")), "ゆいさん、おはよう");
  EXPECT_EQ(FormatComposite("{0} {1}", true, 0.5f), "True 0.5");
  // Doubled braces stand for literal ones, so the first group is text and not a hole.
  EXPECT_EQ(FormatComposite("{{0}} {0}", "x"), "{0} x");
  // The number after the comma is a minimum width: positive pads on the left, negative on the
  // right.
  EXPECT_EQ(FormatComposite("[{0,5}][{0,-4}]", 42), "[   42][42  ]");
  // Padding counts characters, not display columns: one full-width kana in a width of 3 gets two
  // spaces.
  EXPECT_EQ(FormatComposite("[{0,3}]", "あ"), "[  あ]");
  // Broken holes stay as written; nothing throws.
  EXPECT_EQ(FormatComposite("{1} and {0}", "a"), "{1} and a");
  EXPECT_EQ(FormatComposite("{0:Q}", 5), "{0:Q}");
  // The number formatter refuses D2 for a double, and the hole stays as written.
  EXPECT_EQ(FormatComposite("{0:D2}", 1.5), "{0:D2}");
  EXPECT_EQ(FormatComposite("{x} {} {0", 1), "{x} {} {0");
  EXPECT_EQ(FormatComposite("a}b{", 1), "a}b{");
  // An unclosed quote makes FormatDateTime throw, yet here it must not escape to the caller.
  EXPECT_EQ(FormatComposite("{0:'}", DateTime()), "{0:'}");
  EXPECT_EQ(FormatComposite("no holes"), "no holes");
}

}  // namespace
}  // namespace nk
