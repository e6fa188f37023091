/*
 * Feeds scripts to the headless driver and checks its printed output, its error count and its exit
 * code. A script is read line by line, and its commands act on a whole app with a manual clock, so
 * time passes as the script steps or waits. Most checks look for a piece of text anywhere in the
 * output, and where order matters the output is first cut at an echoed command. The command line
 * splitter is tested by itself, without an app.
 */
#include "app/driver/HeadlessDriver.h"

#include <gtest/gtest.h>

#include <sstream>

#include "app/App.h"
#include "tests/support/TempFolder.h"

namespace nk {
namespace {

// The app and the stream are declared before the driver that refers to them, so they outlive it.
struct DriverFixture : ::testing::Test {
  std::ostringstream out;
  testing::TempFolder folder;
  App app{testing::SettingsIn(folder), std::make_shared<ManualClock>()};
  HeadlessDriver driver{app, out};

  std::string Run(const std::string& script) {
    std::istringstream in(script);
    // The driver reads until the script ends or says quit. The output keeps growing over several
    // runs, as it is not emptied.
    exitCode = driver.Run(in);
    return out.str();
  }
  int exitCode = -1;
};

TEST_F(DriverFixture, RunsAScriptAndPrintsWhatHappens) {
  app.Start();
  std::string text = Run("step 2\nscene\ntree\nwait 0.5\ntime\nquit\necho never\n");
  EXPECT_EQ(exitCode, 0);
  EXPECT_NE(text.find("scene: Title"), std::string::npos) << text;
  EXPECT_NE(text.find("TitleLogo"), std::string::npos);
  // 2 frames and 0.5 s * 60 = 30 frames make 32.
  EXPECT_NE(text.find("frame 32"), std::string::npos) << "two frames, then half a second of 1/60 s frames";
  EXPECT_EQ(text.find("never"), std::string::npos) << "nothing runs after quit";
}

TEST_F(DriverFixture, ErrorsAreReportedAndFailTheRun) {
  // The app is not started here. Each of the three lines fails for its own reason (an unknown
  // command, a step count that is no number, an object that does not exist), and the run still
  // goes on to the next.
  std::string text = Run("bogus\nstep x\ntree Missing\n");
  EXPECT_EQ(exitCode, 1);
  EXPECT_EQ(driver.errors(), 3);
  EXPECT_NE(text.find("unknown command 'bogus'"), std::string::npos) << text;
}

TEST_F(DriverFixture, TheHomePartsCommandsSetTheStatusAndCountARewardUp) {
  app.Start();
  std::string text = Run(
      "wait 0.5\nstatus exp=90 coin=1280 character=1 intimacy=40,10,0,0,0\n"
      "goto HomeParts\nuntil menu HomePartsMenu\nwait 0.5\n"
      "reward 5 30 0\nwait 1\nheader\npurchase 80\nwait 0.5\nheader\ndrawers\nbanners\n"
      "status exp=12,3\nstatus level=3\nreward 1 2\nquit\n");
  EXPECT_NE(text.find("status: lv 0 exp 90 coin 1280 character 1 intimacy [40, 10, 0, 0, 0] (companion 40)"),
            std::string::npos)
      << text;
  // The experience is the 90 set by status plus 30 from the reward. The coins are unchanged, as
  // the reward's last number is 0.
  EXPECT_NE(text.find("header: Lv 3 exp 120 (25%) intimacy Lv.2 of character 1 coin 1280"), std::string::npos) << text;
  // The purchase takes 80 from 1280.
  EXPECT_NE(text.find("coin 1200\n"), std::string::npos) << "the purchase";
  EXPECT_NE(text.find("drawer RightDrawer: right close"), std::string::npos);
  EXPECT_NE(text.find("* 0 Banner/banner_01 (WebView news/welcome.html)"), std::string::npos);
  EXPECT_NE(text.find("error: status: exp takes one number"), std::string::npos);
  EXPECT_NE(text.find("error: status: unknown key level"), std::string::npos);
  EXPECT_NE(text.find("error: reward: three numbers"), std::string::npos);
  // The three bad lines stand at the end of the script: two numbers for one value, a key that
  // status does not know and a reward with a number missing.
  EXPECT_EQ(driver.errors(), 3);
}

TEST(CommandLine, SplitsWordsAndKeepsQuotedSpaces) {
  EXPECT_EQ(SplitCommandLine("type Name \"ぬくりん さん\"  x"),
            (std::vector<std::string>{"type", "Name", "ぬくりん さん", "x"}));
  // Spaces alone give no word at all, while the empty quotes below do give an empty one.
  EXPECT_EQ(SplitCommandLine("  "), std::vector<std::string>{});
  EXPECT_EQ(SplitCommandLine("tap \"\""), (std::vector<std::string>{"tap", ""}));
  // Escapes inside quotes only; unknown ones and those outside stay as written.
  EXPECT_EQ(SplitCommandLine(R"(dialog OKDialog "message=一行目\n二行目 \"引用\" \\ \q" a\nb)"),
            (std::vector<std::string>{"dialog", "OKDialog", "message=一行目\n二行目 \"引用\" \\ \\q", "a\\nb"}));
  // The line ends inside the quotes, right after a backslash. The open word is still taken, and
  // the backslash stays because nothing follows it to escape.
  EXPECT_EQ(SplitCommandLine(R"(echo "end\)"), (std::vector<std::string>{"echo", "end\\"}));
}

}  // namespace
}  // namespace nk

namespace nk {
namespace {

TEST_F(DriverFixture, ChangesScenesAndMenusAndPrintsTheTrace) {
  app.Start();
  std::string text = Run(
      "wait 0.5\nwhere\ngoto Example2\nwait 1\nwhere\nmenu MenuRed SlideOut\nmenu MenuBlue\nwait 1\nwhere\n"
      "menu MenuRed\n");
  EXPECT_EQ(exitCode, 0) << text;
  // MenuBlue is asked for while the slide to MenuRed still runs, so it is refused and MenuRed
  // becomes active. Refused or needless menu changes are printed but not counted as errors, which
  // is why the exit code stays 0.
  for (const char* line : {"scene: Title  menu: TitleLogo", "Scene change: Title -> Example2", "Scene shown: Example2",
                           "scene: Example2  menu: MenuBlue", "Menu transition: MenuBlue -> MenuRed (SlideOut)",
                           "fail transition : transitioning", "Menu active: MenuRed",
                           "scene: Example2  menu: MenuRed", "MenuRed is already opened"})
    EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
}

}  // namespace
}  // namespace nk

namespace nk {
namespace {

TEST_F(DriverFixture, PlaysSoundsByNameAndPrintsWhatPlayed) {
  app.Start();
  std::string text = Run(
      "wait 0.5\nsound bgm MERLO_M01\nsound se SE_001 loop\nsound voice vo_02_1007\nstep\nsounds\n"
      "sound fade 0.2\nsound stop se\nwait 0.5\nsounds\nsound volume 0.25 0.5 2\nsound bgm\n");
  // One start each for the music, the effect and the voice.
  EXPECT_NE(text.find("played: 3 start(s)"), std::string::npos) << text;
  EXPECT_NE(text.find("MERLO_M01 clip volume 1.00 loop"), std::string::npos) << text;
  EXPECT_NE(text.find("vo_02_1007 one-shot"), std::string::npos) << text;
  EXPECT_NE(text.find("playing bgm 0: MERLO_M01"), std::string::npos) << text;
  EXPECT_NE(text.find("playing se 0: SE_001 volume 1.00 loop"), std::string::npos) << text;
  EXPECT_NE(text.find("cached: 3"), std::string::npos) << text;
  // After the fade and the stop only the voice may still sound.
  const std::string after = text.substr(text.rfind("> sounds"));
  // This part begins at the last echoed "sounds" command; the whole output would still hold the
  // earlier list, in which both were playing. The script waits 0.5 s, longer than the 0.2 s fade.
  EXPECT_EQ(after.find("playing bgm"), std::string::npos) << after;
  EXPECT_EQ(after.find("playing se"), std::string::npos) << after;
  EXPECT_EQ(driver.errors(), 2) << "a volume above 1 and a name left out are refused";
}

TEST_F(DriverFixture, DrivesTheStepCounterAndListsTheNotificationCalls) {
  app.Start();
  std::string text = Run("step 2\nsteps 4321\nsteps\nsteps x\nnotifications\n");
  EXPECT_EQ(driver.errors(), 1) << text;
  // The same line has to appear twice: once for setting the total and once for asking without a
  // number. The second search starts one character later, so it cannot find the first line again.
  const auto first = text.find("steps: 4321\n");
  ASSERT_NE(first, std::string::npos) << text;
  EXPECT_NE(text.find("steps: 4321\n", first + 1), std::string::npos) << "the total stays until it changes\n" << text;
}

}  // namespace
}  // namespace nk

namespace nk {
namespace {

TEST_F(DriverFixture, UntilWaitsForWhatItNamesAndFailsAfterItsTimeOut) {
  app.Start();
  std::string text = Run("wait 0.5\ngoto Example2\nuntil scene Example2\nuntil menu MenuBlue\nuntil active ButtonToRed\n"
                         "until scene Nowhere 0.2\nuntil dialog BasicDialog1 0.1\nuntil colour Blue\nuntil scene\n");
  EXPECT_NE(text.find("until scene Example2: reached"), std::string::npos) << text;
  EXPECT_NE(text.find("until menu MenuBlue: reached"), std::string::npos) << text;
  EXPECT_NE(text.find("until active ButtonToRed: reached"), std::string::npos) << text;
  EXPECT_NE(text.find("until: scene Nowhere not reached within 0.2 s"), std::string::npos) << text;
  // Two waits run out of time, "colour" is not a thing that can be waited for, and the last line
  // leaves out the scene's name.
  EXPECT_EQ(driver.errors(), 4) << text;
}

// The home model on the build's own companions: from the built-in resources and the catalog.
TEST_F(DriverFixture, CreatesPlacesDressesAndTapsTheHomeModel) {
  app.Start();
  const std::string text = Run(
      "wait 0.5\ngoto Home\nuntil scene Home\n"
      "model create 2 2\nmodel point MenuCenter\nmodel motion 4\nmodel expression 1\nmodel accessory 2 210\n"
      "wait 0.5\nmodel\nmodel tap Head\nmodel tap Body\nmodel tap 20 20\n"
      "model colour 202\nmodel\nmodel create 9\nquit\n");
  EXPECT_NE(text.find("model: 02010201 created"), std::string::npos) << text;
  EXPECT_NE(text.find("model: 02010201 point MenuCenter image at 0, 420"), std::string::npos) << text;
  EXPECT_NE(text.find("motion 4 (chara02_004)"), std::string::npos) << text;
  EXPECT_NE(text.find("Param00020101"), std::string::npos) << "the worn hairband: " << text;
  EXPECT_NE(text.find(": Head\n"), std::string::npos) << text;
  EXPECT_NE(text.find(": Body\n"), std::string::npos) << text;
  // A tap beside the model is reported but is no error.
  EXPECT_NE(text.find("model tap at 20, 20: no part"), std::string::npos) << text;
  EXPECT_NE(text.find("model: 02010101 created"), std::string::npos) << "the yukata, from the catalog: " << text;
  EXPECT_NE(text.find("error: model create: no model for character 9"), std::string::npos) << text;
  // The script ends with quit, yet the earlier error still decides the exit code.
  EXPECT_EQ(exitCode, 1) << "the one error";
}

}  // namespace
}  // namespace nk

namespace nk {
namespace {

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST_F(DriverFixture, PlaysAGreetingInTheTalkBoxUntilItWaitsAndATapEndsIt) {
  app.Start();
  // The 0.4 after the talk's name keeps the script short of its end, so the model is printed while
  // the greeting is still being spoken. The first talk-wait stops where a tap is needed, and the
  // second one follows the tap to the end.
  const std::string text = Run(
      "wait 1\ngoto Home\nwait 1\nmodel create 2\nwait 1\ntalk home_program_start_2 0.4\nmodel\ntalk-wait\n"
      "tap TalkTapArea\ntalk-wait\nquit\n");
  EXPECT_EQ(exitCode, 0) << text;
  // The line break is part of the search, so the earlier "model create 2" does not match.
  const std::string speaking = text.substr(text.find("> model\n"));
  EXPECT_TRUE(Has(speaking, "motion 8")) << "the greeting's bow moves the home model: " << speaking;
  EXPECT_TRUE(Has(speaking, "expression 7"));
  EXPECT_FALSE(Has(speaking, "mouth 0.00")) << "the mouth follows the voice";
  EXPECT_TRUE(Has(text, "voice vo_02_3001 starts")) << text;
  EXPECT_TRUE(Has(text, "model SetLipSync"));
  EXPECT_TRUE(Has(text, "page 澪: \"おはよう。今日はどんな一日になるかな。\""));
  EXPECT_TRUE(Has(text, "waits for a tap (wait icon)"));
  EXPECT_TRUE(Has(text, "model MotionChange(1)")) << "the tap's page turn rests the model";
  EXPECT_TRUE(Has(text, "the talk ended"));
}

TEST_F(DriverFixture, TalkCommandsRefuseWhatCannotBePlayed) {
  app.Start();
  const std::string text = Run("talk home_program_start_1\nwait 1\ngoto Home\nwait 1\ntalk no_such_key\n"
                               "talk-text \"[wait time=1]\" soon\n");
  // The first talk is asked for in the title scene, before Home is opened. The other two fail in
  // Home, one for its key and one for a time that is no number.
  EXPECT_EQ(driver.errors(), 3) << text;
  EXPECT_TRUE(Has(text, "this scene has no talk box"));
  EXPECT_TRUE(Has(text, "the home voice table has no talk 'no_such_key'"));
  EXPECT_TRUE(Has(text, "not 'soon'"));
}

}  // namespace
}  // namespace nk
