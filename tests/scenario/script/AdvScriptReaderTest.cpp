/*
 * Checks AdvScpInspect, which reads one command from the front of a script and returns how much
 * text it used. A caller moves on by that amount and calls again, so a wrong count would lose text
 * or read it twice; many cases compare the count as well as the command. ReadOne makes a single
 * call, while ReadAll repeats it until CMD_NONE. Malformed tags give defaults and a log line
 * rather than a failure, and LogCapture is used to look for that line.
 */
#include "scenario/script/AdvScriptReader.h"

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/text/Utf16.h"

namespace nk {
namespace {

using enum AdvScpCmdList;

struct Read {
  AdvScpCmd cmd;
  // Counted in UTF-16 units, not in the bytes of the UTF-8 literals: "[name txt=\"ひより (19)\"]"
  // counts 21, with three units for the kana.
  int consumed = 0;
};

Read ReadOne(std::string_view script, const AdvHeroineNames& names = {}) {
  Read read;
  read.consumed = AdvScriptReader::AdvScpInspect(Utf8ToUtf16(script), read.cmd, names);
  return read;
}

// Every command of a script, as the holder would read them one after the other.
std::vector<AdvScpCmd> ReadAll(std::string_view script) {
  // Kept in a local because the loop reads through views into it.
  const std::u16string text = Utf8ToUtf16(script);
  std::vector<AdvScpCmd> all;
  std::size_t at = 0;
  for (;;) {
    AdvScpCmd cmd;
    // An offset equal to the text's size still gives an empty view, which reads as CMD_NONE and
    // ends the loop. A larger one would make substr throw, so the count is checked before it is
    // added.
    const int consumed = AdvScriptReader::AdvScpInspect(std::u16string_view(text).substr(at), cmd);
    EXPECT_GE(consumed, 0);
    EXPECT_LE(at + static_cast<std::size_t>(consumed), text.size()) << "a read past the end";
    at += static_cast<std::size_t>(consumed);
    if (cmd.CmdID == CMD_NONE) return all;
    all.push_back(std::move(cmd));
  }
}

std::string Message(const AdvScpCmd& cmd) { return cmd.TextUtf8(0); }

TEST(AdvScriptReader, EveryKeywordAndAliasGivesItsId) {
  for (int id = 2; id < AdvScpCmdTable::CMD_NUM; ++id) {
    const AdvScpCmdInfo& info = AdvScpCmdTable::Get(id);
    if (info.form == AdvCmdForm::MessagePart) continue;  // read as message text
    const std::string keyword = Utf16ToUtf8(info.keyword);
    // A command that takes arguments gets a dummy one, because "]" right after such a name is an
    // undefined form with its own test below.
    const std::string tag = info.form == AdvCmdForm::NoArguments ? "[" + keyword + "]" : "[" + keyword + " x=1]";
    // The text after the tag shows that the count stops at the "]".
    const Read read = ReadOne(tag + "rest");
    EXPECT_EQ(static_cast<int>(read.cmd.CmdID), id) << keyword;
    EXPECT_EQ(read.consumed, static_cast<int>(Utf8ToUtf16(tag).size())) << keyword;
    // Both lists have an entry for every slot of the command, however few arguments the tag names.
    EXPECT_EQ(read.cmd.Arg.size(), static_cast<std::size_t>(info.slots)) << keyword;
    EXPECT_EQ(read.cmd.ArgText.size(), static_cast<std::size_t>(info.slots)) << keyword;
  }
  for (const auto& alias : AdvScpCmdTable::Aliases()) {
    // An alias without a command has no id to compare.
    if (alias.id == CMD_NONE) continue;
    const std::string word = Utf16ToUtf8(alias.word);
    EXPECT_EQ(ReadOne("[" + word + " time=1]").cmd.CmdID, alias.id) << word;
  }
}

// An argument goes to the slot of its name, not to its place in the tag. In "[playvoice
// storage=\"vo 01\" layer=2]" the file fills slot 0 and the layer slot 2, while slot 1 keeps 0 and
// no text. Names that fit no slot, as in the [effect] case, change nothing.
TEST(AdvScriptReader, ArgumentsFillTheirSlots) {
  struct Case {
    const char* script;
    AdvScpCmdList id;
    // A slot without a usable number holds 0. This covers text slots and values that do not parse,
    // such as "1\n2" in the [wait] case.
    std::vector<int> numbers;
    std::vector<const char*> texts;  // null: none
    // Includes both brackets, the quotes and repeated blanks: "[wait time=1500]" is 16.
    int consumed;
  } cases[] = {
      {"[wait time=1500]", CMD_WAIT, {1500}, {nullptr}, 16},
      {"[wait time=1 time=2]", CMD_WAIT, {2}, {nullptr}, 20},                       // a number's repeat replaces
      {"[wait  time ==  -7 ]", CMD_WAIT, {-7}, {nullptr}, 20},                     // runs of separators are one
      {"[image storage=a storage=b]", CMD_BG, {0}, {"a"}, 27},                      // a file name's first wins
      {"[jump target=*home]", CMD_JUMP, {0}, {"home"}, 19},                         // a label loses its "*"
      {"[jump target=\"*home\"]", CMD_JUMP, {0}, {"*home"}, 21},                    // quoted, it keeps it
      {"[playvoice storage=\"vo 01\" layer=2]", CMD_PLAY_VOICE, {0, 0, 2}, {"vo 01", nullptr, nullptr}, 35},
      {"[playse storage=SE_001 loop=1]", CMD_PLAY_SE, {0, 1}, {"SE_001", nullptr}, 30},
      {"[name txt=\"ひより (19)\"]", CMD_MSGNAME, {0}, {"ひより (19)"}, 21},
      {"[name txt=\"a\" txt=b]", CMD_MSGNAME, {0}, {"a"}, 20},                      // quoted replaces parsing
      {"[link target=*yes \"はい、行く\"]", CMD_SELECT, {0, 0}, {"yes", "はい、行く"}, 26},
      {"[link \"a\" txt=b target=t]", CMD_SELECT, {0, 0}, {"t", "a"}, 25},          // the quoted text counts first
      {"[fadeinbgm \"MERLO_M02\" time=500]", CMD_PLAY_BGM, {0, 500}, {"MERLO_M02", nullptr}, 32},
      {"[modelcreate layer=1]", CMD_MODEL_CREATE, {1, 0}, {nullptr, ""}, 21},       // a missing file is ""
      {"[splitvoice layer=2 voice=v motion=3 expression=4 loop=1 cheek=1]", CMD_SPLITVOICE,
       {2, 0, 3, 4, 1, 1}, {nullptr, "v", nullptr, nullptr, nullptr, nullptr}, 65},
      {"[windowchange window=1 id=3]", CMD_WINDOWCHANGE, {1, 3}, {nullptr, nullptr}, 28},
      {"[flash speed=1 color=*red*]", CMD_FLASH, {1, 0, 0, 0}, {nullptr, nullptr, nullptr, "red"}, 27},
      {"[wait time=1\n2]", CMD_WAIT, {0}, {nullptr}, 15},                           // an LF joins the value
      {"[effect id=1 layer=2]", CMD_EFFECT, {0, 0, 0, 0, 0}, {nullptr, nullptr, nullptr, nullptr, nullptr}, 21},
  };
  for (const Case& c : cases) {
    LogCapture log;
    const Read read = ReadOne(c.script);
    EXPECT_EQ(read.cmd.CmdID, c.id) << c.script;
    EXPECT_EQ(read.cmd.Arg, c.numbers) << c.script;
    // Stops the test on a mismatch, as the loop below indexes ArgText by the expected size.
    ASSERT_EQ(read.cmd.ArgText.size(), c.texts.size()) << c.script;
    for (std::size_t i = 0; i < c.texts.size(); ++i) {
      if (!c.texts[i]) {
        // No text is different from an empty text: [modelcreate layer=1] must give "" for its
        // file, and null here would not accept that.
        EXPECT_FALSE(read.cmd.ArgText[i]) << c.script << " slot " << i;
        continue;
      }
      EXPECT_EQ(read.cmd.TextUtf8(i), c.texts[i]) << c.script << " slot " << i;
    }
    EXPECT_EQ(read.consumed, c.consumed) << c.script;
  }
}

TEST(AdvScriptReader, MessagesRunToTheNextCommand) {
  const auto all = ReadAll("あいう[r]えお[p]か\nき[playvoice storage=v]く[p][wait time=1][p]け");
  // Two messages, the voice, a message, the wait and a last message make six. The [p] after the
  // wait adds no command of its own.
  ASSERT_EQ(all.size(), 6u);
  EXPECT_EQ(Message(all[0]), "あいう\nえお");
  // 1 marks a message closed by [p]. The [r] before it became a line feed inside the text and did
  // not end the message.
  EXPECT_EQ(all[0].Number(0), 1);
  EXPECT_EQ(Message(all[1]), "かき") << "line feeds in message text are dropped";
  EXPECT_EQ(all[1].Number(0), 0) << "ran into a command: no page end";
  EXPECT_EQ(all[2].CmdID, CMD_PLAY_VOICE);
  EXPECT_EQ(Message(all[3]), "く");
  EXPECT_EQ(all[4].CmdID, CMD_WAIT);
  EXPECT_EQ(Message(all[5]), "け") << "[p] after another command's tag has no effect";
  EXPECT_EQ(all[5].Number(0), 0);
}

TEST(AdvScriptReader, HeroineNamesStartOrJoinAMessage) {
  const std::string last = "湯川";
  const std::string first = "ゆい";
  // Holds pointers to the two strings, so they must outlive the reads that use it.
  const AdvHeroineNames names{&last, &first};
  EXPECT_EQ(Message(ReadOne("[lastname]さん、[firstname]ちゃん[p]", names).cmd), "湯川さん、ゆいちゃん");
  EXPECT_EQ(Message(ReadOne("ねえ、[lastname][p]", names).cmd), "ねえ、湯川");
  const Read none = ReadOne("[lastname]");
  EXPECT_EQ(none.cmd.CmdID, CMD_NONE) << "no name, no text";
  // The tag's 10 units are used up although it gives no text, so a reader still gets past it.
  EXPECT_EQ(none.consumed, 10);
}

// After a bad form the reader carries on with the text behind it, but how much it passes over
// differs. An unknown name is dropped up to its blank, so "x=1]text" is left as a message; a known
// word that names no command loses its whole tag. A wait with a bad value stays a wait, with 0,
// and 99999999999 counts as bad because it does not fit an int.
TEST(AdvScriptReader, UndefinedFormsGiveDefaultsWithALogLine) {
  struct Case {
    const char* script;
    AdvScpCmdList id;
    const char* logged;
    // Empty for the message cases, where the first command read is already the text behind the bad
    // tag.
    std::vector<const char*> rest;  // the messages read after it
  } cases[] = {
      {"[unknown x=1]text", CMD_MESSAGE, "一致するコマンド名が存在しない", {}},  // its arguments read as text
      {"[quakec time=5]after", CMD_MESSAGE, "names no command", {}},              // the whole tag is passed over
      {"[slide]after", CMD_MESSAGE, "names no command", {}},
      {"[wait time]a", CMD_WAIT, "has no value", {"a"}},                           // a name as the last piece
      {"[wait time=soon]a", CMD_WAIT, "not a whole number", {"a"}},
      {"[wait time=99999999999]a", CMD_WAIT, "not a whole number", {"a"}},
      {"[wait]abc[p]", CMD_WAIT, "without arguments", {"abc"}},                    // "]" right after the name
  };
  for (const Case& c : cases) {
    LogCapture log;
    const auto all = ReadAll(c.script);
    ASSERT_FALSE(all.empty()) << c.script;
    EXPECT_EQ(all[0].CmdID, c.id) << c.script;
    if (c.id == CMD_WAIT) EXPECT_EQ(all[0].Number(0), 0) << c.script;
    EXPECT_TRUE(log.Contains(c.logged)) << c.script << "\n" << log.Text();
    for (std::size_t i = 0; i < c.rest.size(); ++i) {
      // Guards the index below, since a reader that lost the message would return too few
      // commands.
      ASSERT_LT(i + 1, all.size()) << c.script;
      EXPECT_EQ(Message(all[i + 1]), c.rest[i]) << c.script;
    }
  }
  EXPECT_EQ(Message(ReadAll("[unknown x=1]text")[0]), "x=1]text");
  EXPECT_EQ(Message(ReadAll("[quakec time=5]after")[0]), "after");
}

TEST(AdvScriptReader, AnUnterminatedBracketKeepsTheRestAsText) {
  LogCapture log;
  // No blank or "]" follows the "[", so there is no name to look up. The bracket stays in the
  // message, and the line feed is dropped as in other message text.
  const auto all = ReadAll("はじめ[p]あと[続き\nおわり");
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(Message(all[1]), "あと[続きおわり") << "no message is lost";
  EXPECT_TRUE(log.Contains("without a blank"));
  const auto alone = ReadAll("[");
  ASSERT_EQ(alone.size(), 1u);
  EXPECT_EQ(Message(alone[0]), "[");
}

TEST(AdvScriptReader, EmptyTagsAndLineFeedsArePassedOver) {
  const Read read = ReadOne("\n\n[]\n[]x[p]");
  EXPECT_EQ(Message(read.cmd), "x");
  // Two line feeds, "[]", a line feed, "[]", "x" and "[p]" add up to 2+2+1+2+1+3 = 11, so what is
  // passed over before a message counts as read.
  EXPECT_EQ(read.consumed, 11);
  EXPECT_EQ(Message(ReadOne("[ ]x").cmd), "]x") << "a blank ends the (empty) name";
  EXPECT_EQ(ReadOne("\n\n").consumed, 2);
  EXPECT_EQ(ReadOne("").cmd.CmdID, CMD_NONE);
}

TEST(AdvScriptReader, QuotedTextsAreCutBeforeTheTagsBracket) {
  std::u16string tag = u"a=\"x y\" b=\"z\"] \"after\"]";
  std::vector<std::u16string> quoted;
  // The result is the length taken out, quotes included: 5 for "x y" and 3 for "z". The text after
  // the first "]" keeps its quotes, as it does not belong to this tag.
  EXPECT_EQ(AdvScriptReader::CutDoubleQuotationText(tag, quoted), 8);
  EXPECT_EQ(quoted, (std::vector<std::u16string>{u"x y", u"z"}));
  EXPECT_EQ(tag, u"a= b=] \"after\"]");
  std::u16string open = u"a=\"x]\"";
  // Emptied so that the check below sees what the second call alone added.
  quoted.clear();
  EXPECT_EQ(AdvScriptReader::CutDoubleQuotationText(open, quoted), 0) << "the closing quote lies past the \"]\"";
  EXPECT_TRUE(quoted.empty());
}

}  // namespace
}  // namespace nk
