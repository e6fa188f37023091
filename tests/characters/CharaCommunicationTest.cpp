/*
 * Checks what the home companion says: the greeting on arrival, the answers to taps and the talks
 * on a level-up. The fixture wires the talk component to a header, a level-up panel, a drawer and
 * a recording talk box, and fills the voice table so that each script equals its key; the recorded
 * talks can then be compared with keys. A tap first asks the local server for the new intimacy,
 * the header counts it up, and either the level-up talk or the tap's own talk follows. Tests set
 * the server's time, the user's state and the next reply, then step frames until all is quiet.
 */
#include "characters/CharaCommunication.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "characters/EffTrustLevelUpAnim.h"
#include "foundation/master/CharaIntimacyTableComponent.h"
#include "foundation/master/DataTableManager.h"
#include "foundation/master/HomeVoiceTextComponent.h"
#include "foundation/master/MasterTableAddresses.h"
#include "foundation/persist/RepositoryManager.h"
#include "foundation/status/UserStatusManager.h"
#include "platform/canvas/RectTransform.h"
#include "platform/canvas/Text.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "tests/support/HttpAccessFixture.h"
#include "tests/support/RecordingTalkBox.h"
#include "tests/support/ServerNow.h"
#include "tests/support/Stepping.h"
#include "tests/support/TempContent.h"
#include "ui/header/SetHeaderState.h"
#include "ui/widgets/MenuDrag.h"

namespace nk {
namespace {

using Keys = std::vector<std::string>;
using localserver::Fault;

// The talk box of the tests: each talk is recorded and ends in the next frame.
using test::RecordingTalkBox;

// Every key the home talk of companion 2 builds, with the key itself as its script.
std::string VoiceTable() {
  // A set, because the loops below meet the same key many times and the table should have one row
  // for each.
  std::set<std::string> keys = {"tutorial_first_greeting_2", "home_leaving_2_7day", "home_program_start_2",
                                "home_program_end_2",        "intimacy_level_up_2", "intimacy_level_up_2_rank2",
                                "intimacy_level_up_2_rank3"};
  for (int rank = 1; rank <= 3; ++rank) {
    for (int hour = 0; hour < 24; ++hour) {
      for (int month = 1; month <= 12; ++month) {
        // The list builder itself supplies the keys, over 3 ranks, 24 hours and 12 months, so the
        // table follows the builder when its families change. Day 26 also takes in the bath day of
        // 26 May.
        HomeTalkDay day;
        day.characterId = 2;
        day.rank = rank;
        day.hour = hour;
        day.today = {month, 26};
        // A count of 1 for each badge and an open to-do bring in the talks that appear only under
        // those conditions.
        day.badgesInfo = day.badgesPresent = day.badgesShop = day.badgesMemory = 1;
        day.hasTodo = true;
        // The lookup records each key it is asked for and returns it as the script, so the builder
        // receives an answer for each.
        BuildHomeTalkLists(day, [&](const std::string& key) {
          keys.insert(key);
          return key;
        });
      }
    }
  }
  // The loop sets no birthdays and visits only the 26th, so the keys tied to particular dates are
  // added by hand. Number 2 is left out of the birthdays, as the companion does not speak of its
  // own.
  for (const MonthDay& special : SpecialDays()) keys.insert(fmt::format("home_specific_{}_2", special.Code()));
  for (int k : {1, 3, 4, 5}) keys.insert(fmt::format("home_birthday_char_2_{}", k));
  keys.insert("home_birthday_user_2");
  keys.insert("home_1st_anniversary_2");
  std::string csv = "key,value\n";
  for (const std::string& key : keys) csv += key + "," + key + "\n";
  return csv;
}

class CharaCommunicationTest : public ::testing::Test {
 protected:
  // Checks in here are EXPECT, since the fatal ASSERT macros cannot be used in a constructor. Both
  // tables have to be loaded before the talk component builds lists or looks up a level.
  CharaCommunicationTest() {
    content.Add(MasterTableAddresses::kHomeVoiceText, VoiceTable());
    // Each number is the intimacy at which the next level begins. The starting value of 40 lies
    // between 30 and 75, which is level 2; 80 gives level 3 and 140 level 4.
    content.Add(MasterTableAddresses::kIntimacyTable, "level,next\n0,0\n1,30\n2,75\n3,135\n4,210\n5,300\n");
    content.Install(engine());
    DataTableManager& tables = *DataTableManager::InScene(engine());
    tables.HomeVoiceText().Get(nullptr);
    tables.IntimacyTable().Get(nullptr);
    EXPECT_TRUE(testing::StepUntil(engine(), [&] {
      return tables.HomeVoiceText().IsLoaded() && tables.IntimacyTable().IsLoaded();
    }));
    // A fixed seed makes the random choice of talks repeat from run to run.
    Random::Of(engine()).Seed(2024);
    status.character_id = 2;
    status.character_intimacy = 40;
    // One value for each companion, at the id minus one: companion 2 has the second, equal to
    // character_intimacy above.
    status.intimacy = {0, 40, 0, 0, 0};
    status.user_registrated = "2024-03-03 10:00:00";
    user().progress = TutorialProgress::FirstStart;
    user().isHomeActive = true;
    Scene& scene = engine().scenes().active();
    GameObject& home = scene.CreateObject("CharaCommunication");
    talkBox = &home.AddComponent<RecordingTalkBox>();
    header = &home.AddComponent<SetHeaderState>();
    panel = &home.AddComponent<EffTrustLevelUpAnim>();
    panel->m_EFFTrustAnim = &home.AddComponent<Animator>();
    panel->m_EFFTrustAnim->SetController(EffTrustLevelUpAnim::PanelController());
    panel->m_trustLevelText = &RectTransform::CreateChild(home, "Level").gameObject().AddComponent<Text>();
    // The parts refer to each other: the header to the panel, the talk to header and panel, and
    // the panel back to the talk. All links are set before the first frame is stepped.
    header->EFFTrustAnim = panel;
    talk = &home.AddComponent<CharaCommunication>();
    talk->talkManager = talkBox;
    talk->headerState = header;
    talk->effTrustLevelUpAnim = panel;
    panel->charaCommunication = talk;
    drawer = &scene.CreateObject("Drawer").AddComponent<MenuDrag>();
    talk->menuDrag = {drawer};
    SetNow(DateTime(2025, 6, 10, 12, 0, 0));
    engine().Step(testing::kFrame);
    header->InitializeHeader();
  }

  Engine& engine() { return *http.engine; }
  UserInformationRepository& user() { return http.user(); }
  void SetNow(DateTime now) { testing::SetServerNow(user(), engine().clock(), now); }
  // The companion answers as if the last status fetch was at last (empty: none readable).
  void Greet(DateTime now, std::string last) {
    SetNow(now);
    status.last_status_get = std::move(last);
    talk->CharaCommunicationInit();
    // Cleared between the set-up and the greeting, so that played holds only what SetStartVoice
    // said.
    talkBox->played.clear();
    talk->SetStartVoice();
    testing::StepUntil(engine(), [&] { return !talk->TalkPlayFlag(); }, 10);
  }
  // The reply the server gives to the next intimacy request.
  void NextIntimacyReply(int intimacy) {
    // The injected reply replaces the server's own answer, so a test chooses the exact intimacy.
    // Doubled braces are literal ones to fmt: for 80 the body reads
    // {"code":0,"intimacy":80,"character_id":2}.
    http.peer.server().InjectFault("set_character_intimacy.php",
                                   Fault::NonJson(fmt::format(R"({{"code":0,"intimacy":{},"character_id":2}})", intimacy)));
  }
  // One tap; true once its talk (if any) has ended.
  // The tap's talk has ended; a level-up panel it raised is closed by the user once open.
  bool TapAndWait(const std::string& part) {
    talk->Tap(part);
    // The talk, the request and the panel must all be at rest. The condition also acts: it closes
    // a panel that is showing, which would otherwise wait for the user. A refused tap leaves all
    // three at rest, so true does not prove that anything was said.
    return testing::StepUntilReal(engine(), [&] {
      if (panel->IsAnim()) panel->SetClose();
      return !talk->TalkPlayFlag() && !talk->intimacyUp && !panel->IsAnim();
    });
  }

  // Declared first because status below is initialised through engine(), which reads this member,
  // and members are initialised in the order of their declaration.
  testing::HttpAccessFixture http;
  test::TempContent content;
  UserStatusManager& status = UserStatusManager::Of(engine());
  RecordingTalkBox* talkBox = nullptr;
  SetHeaderState* header = nullptr;
  EffTrustLevelUpAnim* panel = nullptr;
  CharaCommunication* talk = nullptr;
  MenuDrag* drawer = nullptr;
};

TEST_F(CharaCommunicationTest, EachGreetingRuleInItsOrder) {
  struct Case {
    const char* what;
    DateTime now;
    const char* last;
    bool dailyClear;
    Keys expected;
  };
  // The first two rows differ by one second around the seven-day limit. The 04:30 rows put the
  // change of day at four in the morning: 03:50 belongs to the day before, 04:10 to the same one.
  // At 02:00 no new-day greeting is expected, even after two dates. An unreadable date passes over
  // the rules that need one, and the finished missions decide. An empty list stands for an
  // ordinary talk chosen at random.
  const Case cases[] = {
      {"exactly seven days", DateTime(2025, 6, 10, 12, 0, 0), "2025-06-03 12:00:00", false, {"home_leaving_2_7day"}},
      {"a new day", DateTime(2025, 6, 10, 12, 0, 0), "2025-06-03 12:00:01", false, {"home_program_start_2"}},
      {"04:30 after 03:50", DateTime(2025, 6, 10, 4, 30, 0), "2025-06-10 03:50:00", false, {"home_program_start_2"}},
      {"04:30 after 04:10", DateTime(2025, 6, 10, 4, 30, 0), "2025-06-10 04:10:00", false, {}},
      {"02:00 two days later", DateTime(2025, 6, 10, 2, 0, 0), "2025-06-08 23:00:00", false, {}},
      {"every daily mission done", DateTime(2025, 6, 10, 12, 0, 0), "2025-06-10 11:00:00", true,
       {"home_program_end_2"}},
      {"an unreadable last visit", DateTime(2025, 6, 10, 12, 0, 0), "いつか", true, {"home_program_end_2"}},
      {"a special day before the time", DateTime(2025, 12, 25, 12, 0, 0), "2025-12-25 11:00:00", false,
       {"home_specific_1225_2"}},
  };
  for (const Case& c : cases) {
    user().dailyClear = c.dailyClear;
    Greet(c.now, c.last);
    ASSERT_EQ(talkBox->played.size(), 1u) << c.what;
    if (c.expected.empty()) {
      // Which of the ordinary talks is said depends on the draw, so only its family is checked.
      const std::string& said = talkBox->played[0];
      EXPECT_TRUE(said.starts_with("home_time_") || said.starts_with("home_month_")) << c.what << ": " << said;
    } else {
      EXPECT_EQ(talkBox->played, c.expected) << c.what;
    }
    // The greeting uses the flag up, so the finished missions are not announced a second time.
    EXPECT_FALSE(user().dailyClear) << c.what;
  }
}

TEST_F(CharaCommunicationTest, AGreetingThatMovesOnStoresTheTimeForTheSameParser) {
  Greet(DateTime(2025, 6, 10, 12, 0, 0), "2025-06-01 12:00:00");
  // Only the text up to the minute is compared, because the clock moves on while the greeting's
  // frames are stepped.
  EXPECT_EQ(status.last_status_get.substr(0, 16), "2025-06-10 12:00");
  talkBox->played.clear();
  // Called directly and not through Greet, which would overwrite the time just stored. Read back
  // as today's date, it must not lead to the new-day greeting again.
  talk->SetStartVoice();
  testing::StepUntil(engine(), [&] { return !talk->TalkPlayFlag(); }, 10);
  ASSERT_EQ(talkBox->played.size(), 1u);
  EXPECT_NE(talkBox->played[0], "home_program_start_2") << "read back: the same day";
}

TEST_F(CharaCommunicationTest, TheFirstGreetingAfterTheTutorialWritesProgressFive) {
  // The progress is written to the user's account on the server, so the user has to be signed in
  // first.
  http.SignIn();
  user().progress = TutorialProgress::HomeTutorial;
  // Starts false so that the check below shows the greeting itself allowing taps.
  talk->tapFlag = false;
  Greet(DateTime(2025, 6, 10, 12, 0, 0), "");
  EXPECT_EQ(talkBox->played, (Keys{"tutorial_first_greeting_2"}));
  EXPECT_TRUE(talk->tapFlag);
  EXPECT_EQ(user().progress, TutorialProgress::FirstStart);
  // The write is a request to the local server, which answers in real time, so the wait is for the
  // account to change and not for a number of frames.
  ASSERT_TRUE(testing::StepUntilReal(engine(), [&] {
    auto account = http.peer.server().FindAccount(user().UserId);
    return account && account->progress == 5;
  }));

  user().progress = TutorialProgress::CharacterSelect;
  Greet(DateTime(2025, 6, 10, 12, 0, 0), "");
  EXPECT_TRUE(talkBox->played.empty()) << "the home tutorial speaks instead";
}

TEST_F(CharaCommunicationTest, TheCompanionsBirthdaysComeFromTheProfileList) {
  // The order matters: the place in this list, counted from 1, becomes the last part of the
  // birthday key. 20 November is third, hence the ending _3 below.
  EXPECT_EQ(talk->characterBirthday, (std::vector<std::string>{"4月12日", "8月3日", "11月20日", "12月22日", "6月5日"}));
  // 蒼汰's birthday: 澪 speaks of it first.
  http.SignIn();
  SetNow(DateTime(2025, 11, 20, 12, 0, 0));
  // No greeting has run in this test, so taps are allowed by hand.
  talk->tapFlag = true;
  talk->CharaCommunicationInit();
  ASSERT_TRUE(TapAndWait("Head"));
  ASSERT_FALSE(talkBox->played.empty());
  EXPECT_EQ(talkBox->played.front(), "home_birthday_char_2_3");
}

TEST_F(CharaCommunicationTest, AWholeTapCycleThenTheListsAreBuiltAnew) {
  // Christmas Eve and the user's birthday: two specific talks.
  http.SignIn();
  status.home_birthday_month = 12;
  status.home_birthday_day = 24;
  SetNow(DateTime(2025, 12, 24, 12, 0, 0));
  talk->tapFlag = true;
  talk->CharaCommunicationInit();
  for (int i = 0; i < 2; ++i) ASSERT_TRUE(TapAndWait("Head"));
  ASSERT_EQ(talkBox->played.size(), 2u);
  // The two talks come in random order, so they are compared as a set.
  EXPECT_EQ(std::set<std::string>(talkBox->played.begin(), talkBox->played.end()),
            (std::set<std::string>{"home_specific_1224_2", "home_birthday_user_2"}))
      << "the specific talks come first, whatever was tapped";
  ASSERT_TRUE(TapAndWait("Head"));
  EXPECT_EQ(talkBox->played.back(), "home_head_tap_2_1_1");
  ASSERT_TRUE(TapAndWait("Head"));
  // The head list held one talk and is used up, so this tap takes one of the time or everyday
  // talks, which the count below includes.
  EXPECT_NE(talkBox->played.back(), "home_head_tap_2_1_1") << "the head talk once a cycle";
  ASSERT_TRUE(TapAndWait("Body"));
  EXPECT_EQ(talkBox->played.back(), "home_body_tap_2_1_1");
  // The two time talks and the eleven everyday talks, each once, then the last talk.
  while (talkBox->played.size() < 2 + 1 + 1 + 13 + 1) ASSERT_TRUE(TapAndWait("Arm"));
  EXPECT_EQ(talkBox->played.back(), "home_last_tap_2_1");
  // Leaves out the two specific talks and the head talk at the start and the last talk at the end.
  // Without the body talk 13 remain: two time talks, ten normal ones and the bath trivia. They are
  // drawn at random, so both sides are sorted.
  Keys middle(talkBox->played.begin() + 3, talkBox->played.end() - 1);
  middle.erase(std::remove(middle.begin(), middle.end(), "home_body_tap_2_1_1"), middle.end());
  std::sort(middle.begin(), middle.end());
  Keys expected = {"home_time_noon_2_1_1", "home_month_12_2", "home_bathtrivia_2_1_1"};
  for (int n = 1; n <= 10; ++n) expected.push_back(fmt::format("home_normal_2_{}", n));
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(middle, expected);

  // The last talk ended the cycle and the lists were filled again. The specific talks come first
  // once more, even for a tap on the body.
  ASSERT_TRUE(TapAndWait("Body"));
  const std::string& again = talkBox->played.back();
  EXPECT_TRUE(again == "home_specific_1224_2" || again == "home_birthday_user_2") << again;
}

TEST_F(CharaCommunicationTest, TapsAreRefusedWhileTheScreenIsBusy) {
  http.SignIn();
  // Signing in has made requests of its own; they are dropped so that the empty list below speaks
  // of the taps alone.
  http.peer.server().ClearRequests();
  talk->CharaCommunicationInit();
  // Each of the three conditions is set alone and put back before the next, so each is shown to
  // refuse a tap by itself.
  talk->tapFlag = false;
  EXPECT_TRUE(TapAndWait("Head"));
  talk->tapFlag = true;
  drawer->menuState = MenuDrag::MenuState::open;
  EXPECT_TRUE(TapAndWait("Head"));
  drawer->menuState = MenuDrag::MenuState::close;
  user().isHomeActive = false;
  EXPECT_TRUE(TapAndWait("Head"));
  EXPECT_TRUE(talkBox->played.empty());
  EXPECT_TRUE(http.peer.server().Requests().empty()) << "a refused tap asks the server nothing";
  user().isHomeActive = true;
  // With all three put back the same tap is answered, which shows that the refusals came from the
  // conditions and not from the set-up.
  EXPECT_TRUE(TapAndWait("Head"));
  EXPECT_EQ(talkBox->played.size(), 1u);
}

TEST_F(CharaCommunicationTest, ATapAnsweredAfterTheHomeClosedSaysNothing) {
  http.SignIn();
  talk->tapFlag = true;
  talk->CharaCommunicationInit();
  // The delayed reply leaves time to change the screen while the request is still under way.
  http.peer.server().InjectFault("set_character_intimacy.php", Fault::Slow(0.3));
  talk->Tap("Head");
  // Waits until the request has begun; leaving the home any earlier would test the refusal of a
  // tap and not the late answer.
  ASSERT_TRUE(testing::StepUntilReal(engine(), [&] { return talk->intimacyUp; }));
  user().isHomeActive = false;  // a screen opened over the home meanwhile
  ASSERT_TRUE(testing::StepUntilReal(engine(), [&] { return !talk->TalkPlayFlag() && !talk->intimacyUp; }));
  EXPECT_TRUE(talkBox->played.empty()) << "the answer would speak over the screen now shown";
  user().isHomeActive = true;
  EXPECT_TRUE(TapAndWait("Head"));
  EXPECT_EQ(talkBox->played.size(), 1u) << "the next tap at home is answered";
}

TEST_F(CharaCommunicationTest, AnEqualIntimacyStartsNoCountUpAndTheTapTalkPlays) {
  http.SignIn();
  talk->tapFlag = true;
  talk->CharaCommunicationInit();
  NextIntimacyReply(40);
  talk->Tap("Head");
  // TapAndWait would also wait for the talk to end. This stops as soon as the reply is handled, so
  // that the header's flags can be read at that point.
  ASSERT_TRUE(testing::StepUntilReal(engine(), [&] { return !talk->intimacyUp; }));
  EXPECT_FALSE(header->intimacyGet);
  EXPECT_FALSE(user().isIntimacyUpAnim);
  ASSERT_TRUE(testing::StepUntil(engine(), [&] { return !talk->TalkPlayFlag(); }));
  EXPECT_EQ(talkBox->played, (Keys{"home_head_tap_2_1_1"}));
  EXPECT_EQ(status.character_intimacy, 40);

  // 44 is above the 40 held so far but below 75, so the header counts up within level 2 and no
  // panel opens.
  NextIntimacyReply(44);
  ASSERT_TRUE(TapAndWait("Body"));
  EXPECT_EQ(status.character_intimacy, 44) << "counted up by the header";
  // The companion's own slot has to follow character_intimacy, because the rank is worked out from
  // the slot.
  EXPECT_EQ(status.intimacy[1], 44);
  EXPECT_EQ(talkBox->played.back(), "home_body_tap_2_1_1");
}

TEST_F(CharaCommunicationTest, ATapThatRaisesTheLevelPlaysTheLevelUpChainOnly) {
  http.SignIn();
  talk->tapFlag = true;
  talk->CharaCommunicationInit();
  ASSERT_EQ(header->IntimacyLevel(), 2);
  // 80 passes the limit of 75, so the level goes from 2 to 3 and the panel opens; TapAndWait
  // closes it.
  NextIntimacyReply(80);
  ASSERT_TRUE(TapAndWait("Head"));
  EXPECT_EQ(header->IntimacyLevel(), 3);
  EXPECT_EQ(talkBox->played, (Keys{"intimacy_level_up_2"})) << "no tap talk over the level-up talk";

  // The selector open holds the header's level-up back: no chain, and taps still work.
  user().charaSelectDisplay = true;
  // 140 is past the 135 where level 4 begins, yet the header stays at 3 and nothing new is
  // recorded while the selector is open.
  NextIntimacyReply(140);
  ASSERT_TRUE(TapAndWait("Head"));
  EXPECT_EQ(header->IntimacyLevel(), 3);
  EXPECT_EQ(talkBox->played.size(), 1u);
  EXPECT_FALSE(talk->TalkPlayFlag());
  user().charaSelectDisplay = false;
  // The same value again: with the selector closed this tap plays the level-up talk that was held
  // back.
  NextIntimacyReply(140);
  ASSERT_TRUE(TapAndWait("Head"));
  EXPECT_EQ(talkBox->played.back(), "intimacy_level_up_2") << "the level waiting since";
}

// The rank is taken from the level: levels up to 4 give rank 1, level 5 gives rank 2, and a value
// at or past the table's last limit gives rank 3. Each limit is tried with the value just below
// it, 209 and 210, 299 and 300, and 1 << 30 stands for values far beyond the table.
TEST_F(CharaCommunicationTest, TheRankFollowsTheLevelAndTheTopOfTheTable) {
  struct Case {
    int intimacy;
    int rank;
  };
  // Levels: 1 below 30, 4 from 135, 5 from 210, 6 from 300 (beyond the last row: the top).
  for (const Case& c : {Case{0, 1}, Case{209, 1}, Case{210, 2}, Case{299, 2}, Case{300, 3}, Case{1 << 30, 3}}) {
    status.intimacy = {0, c.intimacy, 0, 0, 0};
    talk->SetIntimacyRank();
    EXPECT_EQ(talk->IntimacyRank(), c.rank) << c.intimacy;
  }
  status.intimacy = {};
  talk->SetIntimacyRank();
  EXPECT_EQ(talk->IntimacyRank(), 1) << "no intimacy kept for the companion";
}

TEST_F(CharaCommunicationTest, LevelUpTalksChangeTheRankAtFiveAndSeventeen) {
  struct Case {
    int level;
    const char* key;
    int rank;
  };
  // The cases share one object and run in this order. Levels 5 and 17 have talks of their own and
  // set the rank; 18 and then 6 play the plain talk and leave it at 3, so a lower level does not
  // take the rank back.
  for (const Case& c : {Case{5, "intimacy_level_up_2_rank2", 2}, Case{17, "intimacy_level_up_2_rank3", 3},
                        Case{18, "intimacy_level_up_2", 3}, Case{6, "intimacy_level_up_2", 3}}) {
    talk->IntimacyLevelUpVoice(c.level);
    ASSERT_TRUE(testing::StepUntil(engine(), [&] { return !talk->TalkPlayFlag(); }, 10));
    EXPECT_EQ(talkBox->played.back(), c.key) << c.level;
    EXPECT_EQ(talk->IntimacyRank(), c.rank) << c.level;
  }
}

TEST_F(CharaCommunicationTest, ACompanionOutsideTheFiveSpeaksAsTheFirst) {
  // Ids 0 and 9 have no place among the five values, where the id minus one would be -1 and 8. The
  // lists must still be built, with their one last talk, and the rank must come out as 1.
  status.character_id = 0;
  talk->CharaCommunicationInit();
  EXPECT_EQ(talk->lastTalk.size(), 1u);
  status.character_id = 9;
  talk->SetIntimacyRank();
  EXPECT_EQ(talk->IntimacyRank(), 1);
}

}  // namespace
}  // namespace nk
