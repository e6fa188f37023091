/*
 * Checks CSVParser with a table of small texts, then with the same texts moved through the
 * parser's scan windows, and finally checks the line numbers it reports. Both table tests read
 * FormatCases, so a new case gets the shifted runs without further work. The table also fixes
 * where this format departs from common CSV: line breaks inside quotes, quotes at a cell's start
 * and text after a closing quote.
 */
#include "foundation/master/CSVParser.h"

#include <gtest/gtest.h>

namespace nk {
namespace {

using Records = std::vector<CSVParser::Record>;

struct CsvCase {
  const char* name;
  std::string text;
  Records expected;
};

// Cells are compared exactly, without trimming, and records may differ in length. For the text
// """a""" the first quote opens, the second is content, the third closes and drops the a; the last
// three then open, add a quote and close again, which leaves two quotes.
std::vector<CsvCase> FormatCases() {
  return {
      {"LF line ends", "k,v\na,1\nb,2\n", {{"k", "v"}, {"a", "1"}, {"b", "2"}}},
      {"CR LF line ends", "k,v\r\na,1\r\nb,2\r\n", {{"k", "v"}, {"a", "1"}, {"b", "2"}}},
      {"CR line ends", "k,v\ra,1\rb,2\r", {{"k", "v"}, {"a", "1"}, {"b", "2"}}},
      {"mixed line ends", "k,v\r\na,1\rb,2\n", {{"k", "v"}, {"a", "1"}, {"b", "2"}}},
      {"no final line break", "k,v\na,1", {{"k", "v"}, {"a", "1"}}},
      {"header only", "key,value\n", {{"key", "value"}}},
      {"empty text", "", {}},
      {"quoted comma", "a,\"x,y\",b\n", {{"a", "x,y", "b"}}},
      {"doubled quote", "a,\"say \"\"hi\"\"\"\n", {{"a", "say \"hi\""}}},
      {"quoted LF becomes CR LF", "a,\"one\ntwo\"\nb,c\n", {{"a", "one\r\ntwo"}, {"b", "c"}}},
      {"quoted CR becomes CR LF", "a,\"one\rtwo\"\rb,c\r", {{"a", "one\r\ntwo"}, {"b", "c"}}},
      {"space before the comma is kept", "a ,b\n", {{"a ", "b"}}},
      {"spaces are content", " a , b \n", {{" a ", " b "}}},
      {"trailing comma adds an empty cell", "a,\n", {{"a", ""}}},
      {"blank line is one empty cell", "a,b\n\nc,d\n", {{"a", "b"}, {""}, {"c", "d"}}},
      {"second final line break", "a,b\n\n", {{"a", "b"}, {""}}},
      {"quote in the middle of a cell", "ab\"c,d\"e\n", {{"abc,d"}}},
      {"text after a closing quote: one character dropped", "\"ab\"cd,e\n", {{"abd", "e"}}},
      {"a multi-byte character after a closing quote is dropped whole",
       "\"ab\"\xE6\x97\xA5\xE6\x9C\xAC,e\n",
       {{"ab\xE6\x9C\xAC", "e"}}},
      // The character right after an opening quote is content, even a quote: "" opens a
      // cell that runs on, commas and line breaks included, to the next quote.
      {"empty quoted cell quirk", "a,\"\",b\nc,d\n", {{"a", "\",b\r\nc,d\r\n"}}},
      {"empty quoted cell quirk closed later", "a,\"\",b\"\nc\n", {{"a", "\",b"}, {"c"}}},
      {"standard escaping does not hold at a cell's start", "\"\"\"a\"\"\"\n", {{"\"\""}}},
      {"quoted cell at the end without a line break", "a,\"b\"", {{"a", "b"}}},
      {"unterminated quote keeps the rest", "a,\"b\nc", {{"a", "b\r\nc"}}},
      {"several rebuilt cells in a record, then in the next",
       "\"a\"\"b\",\"c\"\"d\",e\n\"f\ng\",\"h\"\"\"\n",
       {{"a\"b", "c\"d", "e"}, {"f\r\ng", "h\""}}},
  };
}

TEST(CSVParser, ParsesTheFileFormatCases) {
  for (const CsvCase& c : FormatCases()) EXPECT_EQ(CSVParser::Parse(c.text), c.expected) << c.name;
}

// The scan reads 64 bytes at a time once that many are left: each case again behind a first
// record that moves it across the windows byte by byte, and, where it ends a record, before
// a long last record of short cells.
TEST(CSVParser, EveryCaseReadsTheSameWhereverItFallsInTheScanWindows) {
  // The numbers 0 to 39 with their commas and line break take 110 bytes, more than one 64-byte
  // window, so the windowed scan is in use before the case and, where the cells follow it too, on
  // through its end.
  CSVParser::Record shortCells;
  std::string last;
  for (int i = 0; i < 40; ++i) {
    shortCells.push_back(std::to_string(i));
    last += (i ? "," : "") + std::to_string(i);
  }
  last += "\n";
  for (const CsvCase& c : FormatCases()) {
    // Asks the parser itself: if the text ended its last record, the added z becomes a record of
    // its own. After "k,v\na,1" it only extends the last cell, so the count stays the same.
    const bool endsARecord = CSVParser::Parse(c.text + "z\n").size() == c.expected.size() + 1;
    // 64 shifts bring each byte of the case to every position in a window. At shift 0 the first
    // cell is empty.
    for (std::size_t shift = 0; shift < 64; ++shift) {
      CSVParser::Record first{std::string(shift, 'p')};
      first.insert(first.end(), shortCells.begin(), shortCells.end());
      std::string text = first[0];
      for (std::size_t i = 1; i < first.size(); ++i) text += "," + first[i];
      text += "\n" + c.text;
      Records expected{first};
      expected.insert(expected.end(), c.expected.begin(), c.expected.end());
      // Behind an open record or an open quote these cells would run into the case's last record,
      // so they are left out there.
      if (endsARecord) {
        text += last;
        expected.push_back(shortCells);
      }
      ASSERT_EQ(CSVParser::Parse(text), expected) << c.name << ", moved by " << shift;
    }
  }
}

TEST(CSVParser, ReportsTheLineOnWhichEachRecordStarts) {
  std::vector<int> lines;
  const Records got = CSVParser::Parse("h1,h2\r\na,\"multi\r\nline\"\r\n\r\nb,c", lines);
  ASSERT_EQ(got.size(), 4u);
  EXPECT_EQ(lines, (std::vector<int>{1, 2, 4, 5}));
}

}  // namespace
}  // namespace nk
