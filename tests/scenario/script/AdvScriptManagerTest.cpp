/*
 * Runs AdvScriptManager against a real Engine, covering how a script gets into its single slot and
 * how it is then read. Story files load over several frames, so those tests step the engine until
 * IsCompleate; talk texts are ready as soon as SetTalkText returns. After that ReadScriptCmd moves
 * a read position forward, JumpScript moves it to a label, and CheckScriptEnd and VoicesAhead look
 * on from it without moving it. Completion does not mean success, which is why IsError is checked
 * separately.
 */
#include "scenario/script/AdvScriptManager.h"

#include <gtest/gtest.h>

#include "foundation/common/CommonWork.h"
#include "foundation/master/Encryption.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/text/Utf16.h"
#include "scenario/script/AdvDefine.h"
#include "tests/support/Stepping.h"
#include "tests/support/TempContent.h"
#include "tests/support/TempResources.h"

namespace nk {
namespace {

using enum AdvScpCmdList;
using testing::StepUntil;

class AdvScriptManagerTest : public ::testing::Test {
 protected:
  AdvScriptManagerTest() {
    engine.scenes().active().CreateObject("CommonWork").AddComponent<CommonWork>();
    scripts.Initialize();
  }

  // A story file among the built-in resources, encrypted with the given cipher.
  void AddBuiltin(const std::string& name, std::string_view text, const Encryption& cipher) {
    // The text is stored already encrypted, so the cipher passed here decides whether the engine
    // can read it back: Encryption::Of(engine) gives a readable file, another key an unreadable
    // one.
    files.AddBytes("Scenarios/Encrypted/" + name + ".bytes", cipher.EncryptStringToBytes(text));
    files.Install(engine);
  }

  bool Load(const std::string& name, std::vector<std::string>* bgNames = nullptr) {
    // LoadFile returns the slot it took, 0 here, or -1 when none is free. The result of this
    // helper says that the load ended within the limit, not that it worked, since a failed load
    // completes too.
    EXPECT_EQ(scripts.LoadFile(name, bgNames), 0);
    return StepUntil(engine, [&] { return scripts.IsCompleate(); }, 30);
  }

  // Declared before scripts, which takes its address: members are built in this order and
  // destroyed in reverse, so the engine outlives the holder.
  Engine engine;
  test::TempResources files;
  AdvScriptManager scripts{&engine};
};

TEST_F(AdvScriptManagerTest, AStoryFileLoadsPreprocessedWithItsPreloadLists) {
  AddBuiltin("merlo_sc_1", "[image storage=\"bg_room\"]\n;[playvoice storage=\"vo_01_0001\"]\n*top\nこんにちは[p]\n",
             Encryption::Of(engine));
  std::vector<std::string> bgNames{"old"};
  ASSERT_TRUE(Load("merlo_sc_1", &bgNames));
  EXPECT_FALSE(scripts.IsError());
  EXPECT_EQ(bgNames, std::vector<std::string>{"bg_room"}) << "the background list is replaced";
  // The voice comes from a line starting with ";". The preload list still names it, but reading
  // does not return it: the commands below are the background and the message, then the end.
  EXPECT_EQ(scripts.GetVoiceNameList(), std::vector<std::string>{"vo_01_0001"});
  EXPECT_EQ(scripts.ReadScriptCmd().CmdID, CMD_BG);
  const AdvScpCmd message = scripts.ReadScriptCmd();
  EXPECT_EQ(message.TextUtf8(0), "こんにちは");
  EXPECT_EQ(scripts.ReadScriptCmd().CmdID, CMD_NONE);
  // Jumping back works even after the end has been read, so a finished script can be read again
  // from a label.
  scripts.JumpScript(u"top");
  EXPECT_EQ(scripts.ReadScriptCmd().TextUtf8(0), "こんにちは");
}

TEST_F(AdvScriptManagerTest, AFileThatCannotBeReadEndsInTheErrorState) {
  const Encryption otherKey("0123456789abcdef", "fedcba9876543210");
  AddBuiltin("merlo_sc_wrong_key", "本文[p]", otherKey);
  // Together with the wrong key above and the name that is never added, these give four ways to
  // fail: undecryptable, too short, empty and absent. All of them must complete with an error,
  // because a caller waiting on IsCompleate would otherwise wait forever.
  files.AddBytes("Scenarios/Encrypted/merlo_sc_cut.bytes", {1, 2, 3, 4, 5});
  files.AddBytes("Scenarios/Encrypted/merlo_sc_empty.bytes", {});
  files.Install(engine);
  for (const char* name : {"merlo_sc_wrong_key", "merlo_sc_cut", "merlo_sc_empty", "merlo_sc_missing"}) {
    // A new capture and a new holder for each name keep an earlier failure's log line or taken
    // slot from deciding the next case.
    LogCapture log;
    AdvScriptManager holder(&engine);
    holder.Initialize();
    ASSERT_EQ(holder.LoadFile(name), 0);
    ASSERT_TRUE(StepUntil(engine, [&] { return holder.IsCompleate(); }, 30)) << name << ": the load never ended";
    EXPECT_TRUE(holder.IsError()) << name;
    EXPECT_TRUE(log.Contains(std::string("cbLoadAdvScp not found [ ") + name + " ]")) << name << "\n" << log.Text();
    EXPECT_FALSE(log.Contains("0123456789abcdef")) << "the key is never logged";
    EXPECT_EQ(holder.ReadScriptCmd().CmdID, CMD_NONE);
  }
}

TEST_F(AdvScriptManagerTest, TheSlotIsTakenUntilCleared) {
  AddBuiltin("merlo_sc_1", "a[p]", Encryption::Of(engine));
  ASSERT_TRUE(Load("merlo_sc_1"));
  EXPECT_EQ(scripts.GetBlankId(), -1);
  // The second file was never added, yet the answer is an immediate -1: with no blank slot the
  // load is refused at the call, not through the error state.
  EXPECT_EQ(scripts.LoadFile("merlo_sc_2"), -1);
  EXPECT_EQ(scripts.ReadScriptCmd().TextUtf8(0), "a") << "the slot is untouched";
  scripts.Clear();
  EXPECT_EQ(scripts.GetBlankId(), 0);
  EXPECT_FALSE(scripts.IsCompleate());
}

TEST_F(AdvScriptManagerTest, AClearedLoadIgnoresItsLateAnswer) {
  test::TempContent content;
  content.Add("merlo_sc_late", "late[p]", test::Cipher::Encrypted, {"default"});
  content.Install(engine);
  ASSERT_EQ(scripts.LoadFile("merlo_sc_late"), 0);
  // Clearing before any engine step leaves the load unanswered. The talk then takes the same slot,
  // so an answer written there without a check would replace "talk" with "late".
  scripts.Clear();
  scripts.SetTalkText("talk[p]");
  engine.StepSeconds(0.5);
  EXPECT_EQ(scripts.ReadScriptCmd().TextUtf8(0), "talk");
}

TEST_F(AdvScriptManagerTest, TalkTextsLoadAtOnceAndAnEmptyOneIsAnError) {
  scripts.SetTalkText("[name txt=ひより]おはよう[p]");
  EXPECT_TRUE(scripts.IsCompleate());
  EXPECT_FALSE(scripts.IsError());
  EXPECT_EQ(scripts.ReadScriptCmd().CmdID, CMD_MSGNAME);
  EXPECT_TRUE(scripts.GetVoiceNameList().empty()) << "a talk is not scanned";
  // A talk may replace a filled slot without Clear, unlike LoadFile, which refuses a taken one.
  scripts.SetTalkText("");
  EXPECT_TRUE(scripts.IsCompleate());
  EXPECT_TRUE(scripts.IsError());
}

TEST_F(AdvScriptManagerTest, JumpsGoToTheFirstLabelOfTheNameOrNowhere) {
  scripts.SetTalkText("*a\none[p]\n*a\ntwo[p]\n*b\nthree[p]");
  scripts.JumpScript(u"b");
  EXPECT_EQ(scripts.ReadScriptCmd().TextUtf8(0), "three");
  scripts.JumpScript(u"a");
  EXPECT_EQ(scripts.ReadScriptCmd().TextUtf8(0), "one") << "the first of two labels wins";
  // Labels are matched by case, so "A" finds nothing. The position is still just after "one", and
  // the next message is the one under the second "*a".
  scripts.JumpScript(u"A");
  EXPECT_EQ(scripts.ReadScriptCmd().TextUtf8(0), "two") << "an unknown label leaves the position";
}

TEST_F(AdvScriptManagerTest, CheckScriptEndLooksAheadWithoutMoving) {
  scripts.SetTalkText("[wait time=1][playse storage=a]text[p][wait time=2]");
  EXPECT_FALSE(scripts.CheckScriptEnd());
  EXPECT_EQ(scripts.ReadScriptCmd().CmdID, CMD_WAIT) << "the position stayed";
  // These two reads pass the sound and the message. What is left is a wait, and CheckScriptEnd is
  // already true: it asks whether a message lies ahead, not whether a command does.
  scripts.ReadScriptCmd();
  scripts.ReadScriptCmd();
  EXPECT_TRUE(scripts.CheckScriptEnd());
  EXPECT_EQ(scripts.ReadScriptCmd().Number(0), 2);
}

TEST_F(AdvScriptManagerTest, VoicesAheadNamesEachVoiceLeftOnceInOrderWithoutMoving) {
  scripts.SetTalkText(
      "[playvoice storage=vo_01_0001]one[p]"
      "[splitvoice layer=1 voice=vo_01_0002 motion=2 expression=1 loop=1 cheek=0]"
      "[splitvoice layer=1 voice=\"vo_01_0003\" motion=3 expression=2 loop=0 cheek=1]two[p]"
      "[playvoice storage=vo_01_0001][playse storage=SE_005][playvoice storage=vo_01_0004]three[p]");
  EXPECT_EQ(scripts.VoicesAhead(), (std::vector<std::string>{"vo_01_0001", "vo_01_0002", "vo_01_0003", "vo_01_0004"}));
  EXPECT_EQ(scripts.ReadScriptCmd().CmdID, CMD_PLAY_VOICE) << "the position stayed";
  EXPECT_EQ(scripts.ReadScriptCmd().TextUtf8(0), "one");
  // The first vo_01_0001 is now behind the position, but the voice is used again later. It
  // therefore moves from first place to third, where its remaining use stands. The sound effect
  // SE_005 is in neither list.
  EXPECT_EQ(scripts.VoicesAhead(), (std::vector<std::string>{"vo_01_0002", "vo_01_0003", "vo_01_0001", "vo_01_0004"}))
      << "from the read position on";
  scripts.SetTalkText("no voice[p]");
  EXPECT_TRUE(scripts.VoicesAhead().empty());
}

TEST_F(AdvScriptManagerTest, HeroineNamesComeFromTheEngine) {
  AdvDefine::Of(engine).SetLastName("湯川");
  scripts.SetTalkText("[lastname]さん[p]");
  // The name tag leaves no break: the name and the text after it come back as one message.
  EXPECT_EQ(scripts.ReadScriptCmd().TextUtf8(0), "湯川さん");
}

TEST_F(AdvScriptManagerTest, AReleasedHolderReadsNothing) {
  scripts.SetTalkText("a[p]");
  // Release goes further than Clear: GetScriptData(0) gives null afterwards. Reading still
  // answers, with CMD_NONE.
  scripts.Release();
  EXPECT_EQ(scripts.ReadScriptCmd().CmdID, CMD_NONE);
  EXPECT_TRUE(scripts.CheckScriptEnd());
  EXPECT_EQ(scripts.GetScriptData(0), nullptr);
}

TEST(AdvDefine, TextSpeedLevelsAndPaths) {
  AdvDefine define;
  // One level up takes 0.02 seconds off, from 0.1 at level 1 down to 0.02 at level 5. A new
  // AdvDefine starts at 0.06, the speed of level 3.
  const std::pair<int, float> levels[] = {{1, 0.1f}, {2, 0.08f}, {3, 0.06f}, {4, 0.04f}, {5, 0.02f}};
  for (auto [level, seconds] : levels) {
    define.SetTextSpeed(level);
    EXPECT_FLOAT_EQ(define.GetTextSpeed(), seconds) << level;
  }
  // The loop ended on level 5, so a speed still at 0.02 shows that neither call was clamped to a
  // nearer level or reset to the default.
  define.SetTextSpeed(0);
  define.SetTextSpeed(6);
  EXPECT_FLOAT_EQ(define.GetTextSpeed(), 0.02f) << "levels outside 1 to 5 change nothing";
  // The number is padded with zeros to four digits.
  EXPECT_EQ(AdvDefine::GetAdvAssetPathToStill(7), "Image/Still/st_0007");
  define.SetAdvTypeId("100101", 2);
  EXPECT_FALSE(define.IsGetAdvTypeDaily());
  EXPECT_EQ(define.GetAdvId(), "100101");
  EXPECT_EQ(define.GetAdvAssetNameToBin(), "merlo_sc_100101");
  EXPECT_FLOAT_EQ(AdvDefine().GetTextSpeed(), 0.06f);
}

}  // namespace
}  // namespace nk
