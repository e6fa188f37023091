#include "scenario/script/AdvScriptText.h"

#include <gtest/gtest.h>

#include "platform/text/Utf16.h"

namespace nk {
namespace {

std::string Preprocessed(std::string_view script, AdvLabels* labels = nullptr) {
  std::u16string text = Utf8ToUtf16(script);
  AdvLabels found = AdvScriptText::Preprocess(text);
  if (labels) *labels = std::move(found);
  return Utf16ToUtf8(text);
}

TEST(AdvScriptText, PreprocessingSteps) {
  struct Case {
    const char* script;
    const char* text;
  } cases[] = {
      {"a\r\nb\rc\n", "a\nb\nc\n"},                          // line ends
      {"はじめ;ここはメモ\nつづき\n", "はじめつづき\n"},     // a comment joins the next line
      {"; only a note\ntext\n", "text\n"},                     // a comment line vanishes with its LF
      {"a[wait;x]\nb", "a[waitb"},                             // ";" inside a tag starts a comment too
      {"tail;no line feed", "tail"},                           // a comment to the end of the text
      {"\n\n\na\n\n\nb\n", "a\nb\n"},                          // leading LFs go, runs become one, the last stays
      {"a;1\n;2\n;3\nb", "ab"},                                 // consecutive comment lines
      {"a[word12]b[word-3]c", "abc"},                           // word tags
      {"a[word]b", "a[word]b"},                                 // no number: left for the reader
      {"a[wordx1]b[word2]c", "a[wordx1]bc"},                   // only integer spans go
      {"a[word12 b", "a[word12 b"},                             // no "]": the step ends
      {"[[word1]word2]", "[word2]"},                            // the search goes on after the deleted span
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Preprocessed(c.script), c.text) << c.script;
}

TEST(AdvScriptText, LabelsAreCutWithTheirAddresses) {
  struct Case {
    const char* script;
    const char* text;
    std::vector<std::string> names;
    std::vector<int> addresses;
  } cases[] = {
      {"*start\nこんにちは[p]\n", "こんにちは[p]\n", {"start"}, {0}},
      {"a[p]\n*next\nb[p]\n", "a[p]\nb[p]\n", {"next"}, {5}},
      {"before*mid\nafter\n", "beforeafter\n", {"mid"}, {6}},                // text before "*" joins the next line
      {"[jump target=*x]\n*x\ny", "[jump target=*x]\ny", {"x"}, {17}},      // "*" on a tag line is no label
      {"a\n*last", "a\n", {"last"}, {2}},                                    // no closing LF: the full name
      {"*a\n*b\nc", "c", {"a", "b"}, {0, 0}},                                // later deletions never move an address
      {"3*4=12\n", "3", {"4=12"}, {1}},                                      // any "*" without a tag makes a label
      {"x]*y\n", "x]*y\n", {}, {}},
  };
  for (const Case& c : cases) {
    AdvLabels labels;
    EXPECT_EQ(Preprocessed(c.script, &labels), c.text) << c.script;
    std::vector<std::string> names;
    for (const auto& name : labels.names) names.push_back(Utf16ToUtf8(name));
    EXPECT_EQ(names, c.names) << c.script;
    EXPECT_EQ(labels.addresses, c.addresses) << c.script;
  }
}

TEST(AdvScriptText, LabelAddressesCountUtf16Units) {
  AdvLabels labels;
  // "𠮷" is two units; the label's address is after both.
  EXPECT_EQ(Preprocessed("𠮷\n*l\nz", &labels), "𠮷\nz");
  ASSERT_EQ(labels.addresses.size(), 1u);
  EXPECT_EQ(labels.addresses[0], 3);
}

TEST(AdvScriptText, PreloadScanCollectsEachListOnce) {
  const std::u16string script = Utf8ToUtf16(
      "[image storage=\"bg_bath\"]\r\n"
      "[still storage=\"st_0001\"]\n"
      "[image storage=\"bg_bath\"]\n"
      "[playbgm storage=\"BGM_001\" ]\n"
      "[playse storage=\"SE_0051\"]\n"
      "; [playvoice storage=\"vo_01_0001\"]\n"
      "[playvoice storage=\"vo_01_0001\"]\n"
      "[effectdisplay id=12 layer=1]\n"
      "[effectdisplay id=0007]\n"
      "[bustup image storage=\"bu_1\"]\n"
      "[filejump layer=\"merlo_sc_2\"]\n"
      "[filejump layer=\"merlo_sc_3\"]\n");
  const AdvPreloadLists lists = AdvScriptText::ScanPreload(script);
  EXPECT_EQ(lists.bgNames, (std::vector<std::string>{"bg_bath", "st_0001"}));
  EXPECT_EQ(lists.bgmNames, std::vector<std::string>{"BGM_001"});
  EXPECT_EQ(lists.seNames, std::vector<std::string>{"SE_0051"});
  EXPECT_EQ(lists.voiceNames, std::vector<std::string>{"vo_01_0001"}) << "a commented-out line is scanned too";
  EXPECT_EQ(lists.effectIds, (std::vector<int>{12, 7}));
  EXPECT_TRUE(lists.isFileJump);
  EXPECT_EQ(lists.fileName, "merlo_sc_3") << "a later filejump line replaces the name";
}

TEST(AdvScriptText, PreloadScanSkipsLinesOfAnotherForm) {
  const char* lines[] = {
      "[image storage=\"\"]",               // an empty name
      "[image storage=bg]",                  // no quote
      "[image storage=\"bg\"",               // no "]"
      "a]b [image storage=\"bg\"",            // the "]" before the quote
      "[playbgm storage=\"BGM\"]",           // fewer than 7 characters after the quote
      "[playse storage=\"",                  // nothing after the quote
      "[effectdisplay id=1]",                // fewer than 4 characters
      "[effectdisplay id=abcd]",             // no digit
      "[filejump layer=next]",               // no quoted name
      "[playvoice storage=\"v\"",            // no "]"
      "[playvoice storage=\"v\" layer=1]",   // further arguments after the name
  };
  for (const char* line : lines) {
    const AdvPreloadLists lists = AdvScriptText::ScanPreload(Utf8ToUtf16(line));
    EXPECT_TRUE(lists.bgNames.empty() && lists.bgmNames.empty() && lists.seNames.empty() &&
                lists.voiceNames.empty() && lists.effectIds.empty() && !lists.isFileJump)
        << line;
  }
}

TEST(AdvScriptText, AFileJumpWithAnEmptyNameStillMarksANextFile) {
  const struct {
    const char* script;
    bool isFileJump;
    const char* fileName;
  } cases[] = {
      {"[filejump layer=\"\"]", true, ""},
      {"[filejump layer=\"merlo_sc_2\"]\n[filejump layer=\"\"]", true, ""},  // the later line replaces the name
      {"[filejump layer=\"]", false, ""},                                      // one quote only
  };
  for (const auto& c : cases) {
    const AdvPreloadLists lists = AdvScriptText::ScanPreload(Utf8ToUtf16(c.script));
    EXPECT_EQ(lists.isFileJump, c.isFileJump) << c.script;
    EXPECT_EQ(lists.fileName, c.fileName) << c.script;
  }
}

}  // namespace
}  // namespace nk
